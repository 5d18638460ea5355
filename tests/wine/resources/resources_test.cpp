// The Windows build's resources, made from viewer/resources as a resource
// script, against the same definitions as the Linux build registers them:
// resource-dump.exe lists what Windows' own calls find under Wine (strings,
// menus, cursors, icons, and each dialog with its controls as Windows makes
// them), and the user layer here must find and make the same.
#include "tests/wine/wine_program.h"

#include "platform/user/control_store.h"
#include "platform/user/dialog_units.h"
#include "platform/user/menu_store.h"
#include "platform/user/picture_resources.h"
#include "platform/win32.h"
#include "viewer/resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

HINSTANCE module() {
    return GetModuleHandleA(nullptr);
}

std::string stringLines() {
    std::string listing;
    for (UINT id = 0; id <= 0xFFFF; ++id) {
        char text[4096];
        if (LoadStringA(module(), id, text, sizeof text) > 0) {
            listing += "string " + std::to_string(id) + " " + text + "\n";
        }
    }
    return listing;
}

std::string menuLines(const std::string& name, HMENU menu, int depth) {
    std::string listing;
    const UserMenu* record = findMenu(menu);
    for (int i = 0; record != nullptr && i < record->count; ++i) {
        const UserMenuItem& item = record->items[i];
        std::string state;
        state += (item.flags & MF_POPUP) ? "popup" : "";
        state += (item.flags & MF_SEPARATOR) ? "separator" : "";
        state += (item.flags & MF_CHECKED) ? "checked" : "";
        state += (item.flags & MF_GRAYED) ? "grayed" : "";
        listing += "menu " + name + " " + std::to_string(depth) + " " +
                   std::to_string((item.flags & MF_POPUP) ? 0 : item.id) + " " +
                   (state.empty() ? "-" : state) + " " + item.text + "\n";
        if (item.flags & MF_POPUP) {
            listing += menuLines(name, item.popup, depth + 1);
        }
    }
    return listing;
}

// As resource-dump draws it: on black, a transparent pixel stays black.
std::string pictureLines(const char* kind, const std::string& name,
                         const PictureResource* picture) {
    if (picture == nullptr) {
        return std::string(kind) + " " + name + " missing here\n";
    }
    std::string listing = std::string(kind) + " " + name + " " + std::to_string(picture->width) +
                          " " + std::to_string(picture->height) + " " +
                          std::to_string(picture->hotX) + " " + std::to_string(picture->hotY) +
                          "\n";
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const uint32_t pixel = picturePixel(*picture, x, y);
            char hex[8];
            std::snprintf(hex, sizeof hex, "%06x", (pixel >> 24) == 0 ? 0u : pixel & 0xFFFFFF);
            listing += hex;
        }
        listing += "\n";
    }
    return listing;
}

std::string hex8(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(value));
    return text;
}

std::string upperCase(std::string text) {
    for (char& c : text) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
}

// The style as Windows reports it, where the state of being shown is a bit.
DWORD windowsStyle(const UserWindow& record) {
    return record.style | (record.visible ? static_cast<DWORD>(WS_VISIBLE) : 0);
}

// As resource-dump shows a control's rectangle and text; an icon by the
// number of the icon resource it shows.
std::string controlPlace(const UserWindow& record, const std::string& className) {
    const RECT& r = record.windowRect;
    const std::string corner = std::to_string(r.left) + " " + std::to_string(r.top) + " ";
    if (className == "STATIC" && (record.style & SS_TYPEMASK) == SS_ICON &&
        r.right - r.left == iconPixels() && r.bottom - r.top == iconPixels()) {
        return corner + "icon icon";
    }
    if (className == "COMBOBOX") {
        return corner + std::to_string(r.right) + " list";
    }
    return corner + std::to_string(r.right) + " " + std::to_string(r.bottom);
}

std::string controlText(const UserWindow& record, const std::vector<int>& iconNumbers) {
    const UserControl* control = findControl(windowHandle(record), ControlKind::Static);
    for (int number : iconNumbers) {
        if (control != nullptr && control->icon != nullptr &&
            control->icon == LoadIconA(module(), MAKEINTRESOURCEA(number))) {
            return "#" + std::to_string(number);
        }
    }
    return record.caption;
}

INT_PTR CALLBACK inertDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Windows' own bits of every dialog made from a template with a font: a
// top-level window clips its siblings, and a dialog has the look of its
// time (DS_3DLOOK) and the font of its template (DS_SETFONT).
constexpr DWORD clipSiblings = 0x04000000; // WS_CLIPSIBLINGS
constexpr DWORD look3d = 0x0004;           // DS_3DLOOK
constexpr DWORD setFont = 0x0040;          // DS_SETFONT
constexpr DWORD windowsDialogBits = clipSiblings | look3d | setFont;

// The dialog made from the template as resource-dump lists it. Wine's dialog
// font is a substitute of other size than Windows' raster font "System"
// ("units" gives the pixels of 4 by 8 dialog units), so the dialog is made at
// the screen density where this layer's dialog font has the same size.
std::string dialogLines(const std::string& name, int unitsX, int unitsY,
                        const std::vector<int>& iconNumbers) {
    if (unitsY != 2 * unitsX || (96 * unitsX) % 8 != 0) {
        return "dialog " + name + ": no density gives a font of " + std::to_string(unitsX) +
               " by " + std::to_string(unitsY) + "\n";
    }
    userSetScreenDpi(96 * unitsX / 8);
    HWND dialog = CreateDialogParamA(module(), name.c_str(), nullptr, inertDialogProc, 0);
    ShowWindow(dialog, SW_HIDE);
    const UserWindow* record = findWindow(dialog);
    std::string listing;
    if (record == nullptr) {
        listing = "dialog " + name + " not made\n";
    } else {
        const RECT& client = record->clientRect;
        const RECT units = dialogUnitsToPixels(RECT{0, 0, 4, 8});
        listing = "dialog " + name + " " + hex8(windowsStyle(*record) | windowsDialogBits) + " " +
                  std::to_string(client.left) + " " + std::to_string(client.top) + " " +
                  std::to_string(client.right - client.left) + " " +
                  std::to_string(client.bottom - client.top) + " " + std::to_string(units.right) +
                  " " + std::to_string(units.bottom) + " " + record->caption + "\n";
        for (HWND control : childWindowsOf(dialog)) {
            const UserWindow& item = *findWindow(control);
            const std::string className = upperCase(userClasses[item.classIndex].name);
            listing += "control " + name + " " + className + " " + std::to_string(item.id) + " " +
                       hex8(windowsStyle(item)) + " " + controlPlace(item, className) + " " +
                       controlText(item, iconNumbers) + "\n";
        }
    }
    DestroyWindow(dialog);
    userSetScreenDpi(96);
    return listing;
}

// A name of the listing as the load calls take it: a number as its integer.
LPCSTR resourceName(const std::string& name) {
    const bool number = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
    return number ? MAKEINTRESOURCEA(std::atoi(name.c_str())) : name.c_str();
}

// The listing here, for the menus, cursors and icons that the Windows one names.
std::string listingHere(const std::string& windowsListing) {
    registerViewerResources();
    std::string listing = stringLines();
    std::vector<std::string> seen;
    std::vector<int> iconNumbers;
    std::istringstream lines(windowsListing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind, name;
        fields >> kind >> name;
        if (kind == "icon") {
            iconNumbers.push_back(std::atoi(name.c_str()));
        }
        if ((kind != "menu" && kind != "cursor" && kind != "icon" && kind != "dialog") ||
            std::find(seen.begin(), seen.end(), kind + " " + name) != seen.end()) {
            continue;
        }
        seen.push_back(kind + " " + name);
        if (kind == "menu") {
            listing += menuLines(name, LoadMenuA(module(), name.c_str()), 0);
        } else if (kind == "dialog") {
            std::string style;
            int left = 0, top = 0, width = 0, height = 0, unitsX = 0, unitsY = 0;
            fields >> style >> left >> top >> width >> height >> unitsX >> unitsY;
            listing += dialogLines(name, unitsX, unitsY, iconNumbers);
        } else if (kind == "cursor") {
            listing += pictureLines("cursor", name,
                                    userCursorPicture(LoadCursorA(module(), resourceName(name))));
        } else {
            listing += pictureLines("icon", name,
                                    userIconPicture(LoadIconA(module(), resourceName(name))));
        }
    }
    return listing;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// "" when the listings are equal, else their first difference.
std::string firstDifference(const std::string& windows, const std::string& here) {
    const std::vector<std::string> a = linesOf(windows), b = linesOf(here);
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string left = i < a.size() ? a[i] : "(nothing)";
        const std::string right = i < b.size() ? b[i] : "(nothing)";
        if (left != right) {
            return "line " + std::to_string(i + 1) + ": under Wine '" + left + "', here '" + right +
                   "'";
        }
    }
    return "";
}

TEST(WineResources, TheWindowsBuildHasTheLinuxBuildsResources) {
    WineSession session;
    std::string error;
    ASSERT_TRUE(openWineSession(GLYPHIX_WINE_SESSION, &session, &error)) << error;
    const WineRun run = runUnderWine(session, GLYPHIX_RESOURCE_DUMP_EXE, {}, 120);
    ASSERT_TRUE(run.finished) << run.errors;
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string windows = run.output;
    // The viewer's own menu bar, cursor and icon are among them.
    for (const char* name : {"menu TAVRINOMENU ", "cursor GLYPHIX ", "icon 100 "}) {
        EXPECT_NE(windows.find(std::string("\n") + name), std::string::npos) << name;
    }
    EXPECT_EQ(firstDifference(windows, listingHere(windows)), "");
}

} // namespace
