// GetModuleHandleA: the process has one module, the program itself. Its
// handle is a fixed non-null value that resource look-ups accept; it is never
// dereferenced.
#include "platform/win32.h"

namespace {

// Any stable address serves as the handle's value.
char processModuleMarker;

} // namespace

HMODULE GetModuleHandleA(LPCSTR moduleName) {
    if (moduleName != nullptr) {
        // No other module is loaded into the process.
        return nullptr;
    }
    return reinterpret_cast<HMODULE>(&processModuleMarker);
}
