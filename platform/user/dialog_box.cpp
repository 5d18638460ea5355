// DialogBoxParamA. The program has no dialog templates yet: as in Windows, a
// template that cannot be found ends the call at once with -1, and the
// caller goes on.
#include "platform/win32.h"

INT_PTR DialogBoxParamA(HINSTANCE /*instance*/, LPCSTR templateName, HWND /*parent*/,
                        DLGPROC dialogFunc, LPARAM /*initParam*/) {
    if (templateName == nullptr || dialogFunc == nullptr) {
        return -1;
    }
    return -1;
}
