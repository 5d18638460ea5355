// resource-dump: the resources that the Windows build linked into this
// program from viewer/resources, as the system's own calls find them, in
// UTF-8, one a line:
//
//     string ID TEXT
//     menu NAME DEPTH ID STATE TEXT    every item, depth first ("popup",
//                                      "separator", "checked", "grayed")
//     cursor NAME W H HOTX HOTY        then H rows of W pixels (rrggbb,
//     icon NAME W H 0 0                drawn on black), one row a line
#include "platform/win32.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// RT_MENU, RT_GROUP_CURSOR and RT_GROUP_ICON for the wide calls.
const LPCWSTR menuType = MAKEINTRESOURCEW(4);
const LPCWSTR cursorGroupType = MAKEINTRESOURCEW(12);
const LPCWSTR iconGroupType = MAKEINTRESOURCEW(14);

HINSTANCE module() {
    return GetModuleHandleA(nullptr);
}

std::string utf8Of(const wchar_t* text, int length) {
    char utf8[4096];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, bytes > 0 ? static_cast<size_t>(bytes) : 0);
}

// A resource's name as the listing shows it: its text, or its number
// without the "#" by which the calls take it.
std::string nameOf(const std::wstring& name) {
    const std::wstring shown = name.rfind(L"#", 0) == 0 ? name.substr(1) : name;
    return utf8Of(shown.c_str(), static_cast<int>(shown.size()));
}

BOOL CALLBACK collectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    auto* list = reinterpret_cast<std::vector<std::wstring>*>(names);
    list->push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<uintptr_t>(name))
                                         : std::wstring(name));
    return TRUE;
}

// The names of every resource of a type; numbers as "#N", as the calls take them.
std::vector<std::wstring> resourceNames(LPCWSTR type) {
    std::vector<std::wstring> names;
    EnumResourceNamesW(module(), type, collectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

void printStrings() {
    for (UINT id = 0; id <= 0xFFFF; ++id) {
        // With a capacity of 0, LoadStringW hands out the text in place.
        const wchar_t* text = nullptr;
        const int length = LoadStringW(module(), id, reinterpret_cast<LPWSTR>(&text), 0);
        if (length > 0) {
            std::printf("string %u %s\n", id, utf8Of(text, length).c_str());
        }
    }
}

void printMenuLevel(const std::string& name, HMENU menu, int depth) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[256] = L"";
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 255;
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
        std::string state;
        state += item.hSubMenu != nullptr ? "popup" : "";
        state += (item.fType & MFT_SEPARATOR) ? "separator" : "";
        state += (item.fState & MFS_CHECKED) ? "checked" : "";
        state += (item.fState & MFS_GRAYED) ? "grayed" : "";
        const UINT id = item.hSubMenu != nullptr ? 0 : item.wID;
        std::printf("menu %s %d %u %s %s\n", name.c_str(), depth, id,
                    state.empty() ? "-" : state.c_str(), utf8Of(text, lstrlenW(text)).c_str());
        if (item.hSubMenu != nullptr) {
            printMenuLevel(name, item.hSubMenu, depth + 1);
        }
    }
}

void printMenus() {
    for (const std::wstring& name : resourceNames(menuType)) {
        HMENU menu = LoadMenuW(module(), name.c_str());
        printMenuLevel(nameOf(name), menu, 0);
        DestroyMenu(menu);
    }
}

// The picture drawn on black at its own size, and its hot spot.
void printPicture(const char* kind, const std::wstring& name, UINT type) {
    HICON picture = static_cast<HICON>(LoadImageW(module(), name.c_str(), type, 0, 0, 0));
    ICONINFO info{};
    BITMAP mask{};
    GetIconInfo(picture, &info);
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    const int width = mask.bmWidth;
    const int height = info.hbmColor != nullptr ? mask.bmHeight : mask.bmHeight / 2;
    std::printf("%s %s %d %d %lu %lu\n", kind, nameOf(name).c_str(), width, height,
                type == IMAGE_CURSOR ? info.xHotspot : 0ul,
                type == IMAGE_CURSOR ? info.yHotspot : 0ul);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, canvas);
    PatBlt(dc, 0, 0, width, height, BLACKNESS);
    DrawIconEx(dc, 0, 0, picture, width, height, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const uint32_t* pixels = static_cast<const uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::printf("%06x", static_cast<unsigned>(pixels[y * width + x] & 0xFFFFFF));
        }
        std::printf("\n");
    }
    SelectObject(dc, previous);
    DeleteObject(canvas);
    DeleteDC(dc);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    DestroyIcon(picture);
}

void printPictures() {
    for (const std::wstring& name : resourceNames(cursorGroupType)) {
        printPicture("cursor", name, IMAGE_CURSOR);
    }
    for (const std::wstring& name : resourceNames(iconGroupType)) {
        printPicture("icon", name, IMAGE_ICON);
    }
}

} // namespace

int main() {
    printStrings();
    printMenus();
    printPictures();
    return 0;
}
