// resource-dump: the resources that the Windows build linked into this
// program from viewer/resources, as the system's own calls find them, one a
// line in UTF-8: "string ID TEXT" for every string of the table.
#include "platform/win32.h"

#include <cstdio>

namespace {

void printStrings() {
    HINSTANCE module = GetModuleHandleA(nullptr);
    for (UINT id = 0; id <= 0xFFFF; ++id) {
        // With a capacity of 0, LoadStringW hands out the text in place.
        const wchar_t* text = nullptr;
        const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
        if (length <= 0) {
            continue;
        }
        char utf8[4096];
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("string %u %.*s\n", id, bytes, utf8);
    }
}

} // namespace

int main() {
    printStrings();
    return 0;
}
