/*
 * Ties one X window to a window record of the user layer and shows the record's child windows in
 * it. x11OpenHostWindow picks or makes the X window, checks its place and pixel format, fixes the
 * desktop picture and then creates the record. The creation, destruction, show and present hooks
 * compare a window with x11Host.record and x11Host.children and return false for a stranger. Both
 * are filled by the creation hook, so the record must exist before a child can be recognised.
 * Pixels pass from a child's back buffer to the X window in x11HostPresent.
 */
#include "platform/qt/x11_host.h"

#include "platform/qt/x11_connection.h"
#include "platform/qt/x11_desktop_picture.h"
#include "platform/qt/x11_host_state.h"
#include "platform/user/presented_records.h"
#include "platform/user/window_surface.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

X11Host x11Host;

namespace {

constexpr char hostClassName[] = "GLYPHIX X window";
constexpr int ownWidth = 640;
constexpr int ownHeight = 480;

// True only while x11OpenHostWindow creates the record, so that x11HostWindowCreated can tell it
// from other windows without a parent.
bool binding = false;
// Set when a host is opened and kept after its record is destroyed.
bool holdsScreen = false;

std::string hexWindow(uint32_t window) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", window);
    return text;
}

// As a program that hosts a preview keeps it: as large as its own client
// area, and painted again where it now lies on the screen.
LRESULT CALLBACK hostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // Walks a copy, because MoveWindow can run the program's own code, and a child created or
        // destroyed there changes x11Host.children under the loop.
        for (HWND child : std::vector<HWND>(x11Host.children)) {
            MoveWindow(child, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        }
        return 0;
    case WM_MOVE:
        for (HWND child : x11Host.children) {
            InvalidateRect(child, nullptr, TRUE);
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void registerHostClass() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = hostWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    // Name and instance must match those x11OpenHostWindow passes to CreateWindowExA.
    windowClass.lpszClassName = hostClassName;
    RegisterClassA(&windowClass);
}

void setText(xcb_connection_t* c, uint32_t window, xcb_atom_t property, xcb_atom_t type,
             const char* text, size_t length) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        static_cast<uint32_t>(length), text);
}

// A plain top-level window, black until the program draws, that the window
// manager closes with the program's consent.
uint32_t makeOwnWindow(xcb_connection_t* c) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel};
    // The window is created unmapped; x11HostWindowShown maps it when the record is shown.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, ownWidth, ownHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      values);
    static const char name[] = "GLYPHIX";
    static const char windowClass[] = "glyphix-hack\0GLYPHIX";
    setText(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, name, sizeof name - 1);
    setText(c, window, x11Atom(c, "_NET_WM_NAME", false), x11Atom(c, "UTF8_STRING", false), name,
            sizeof name - 1);
    // WM_CLASS holds two strings, each with its closing zero, so the full sizeof is passed: 13 + 8
    // = 21 bytes. The name above goes without its zero.
    setText(c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, windowClass, sizeof windowClass);
    const xcb_atom_t deleteWindow = x11Atom(c, "WM_DELETE_WINDOW", false);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, x11Atom(c, "WM_PROTOCOLS", false),
                        XCB_ATOM_ATOM, 32, 1, &deleteWindow);
    return window;
}

// Only the own kind creates something here, which x11OpenHostWindow or x11HostWindowDestroyed
// later destroys.
uint32_t targetWindow(xcb_connection_t* c, const X11HostRequest& request) {
    switch (request.kind) {
    case X11HostKind::root:
        return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    case X11HostKind::own:
        return makeOwnWindow(c);
    case X11HostKind::given:
    default:
        return request.window;
    }
}

bool isChildOfHost(HWND window) {
    return std::find(x11Host.children.begin(), x11Host.children.end(), window) !=
           x11Host.children.end();
}

} // namespace

HWND x11OpenHostWindow(const X11HostRequest& request, std::string* error) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) {
        *error = "no X display";
        return nullptr;
    }
    if (x11Host.record != nullptr) {
        *error = "a window is already given";
        return nullptr;
    }
    const uint32_t window = targetWindow(c, request);
    RECT place{};
    // Waits for the server's answer, so a window id that does not exist is found out before
    // anything is built on it.
    if (!x11HostPlace(window, &place)) {
        *error = "no X window " + hexWindow(window);
        return nullptr;
    }
    X11Pixels pixels{};
    if (!x11OpenPixels(window, &pixels)) {
        *error = "the window " + hexWindow(window) + " does not show 24-bit TrueColor pixels";
        if (request.kind == X11HostKind::own) {
            xcb_destroy_window(c, window);
        }
        return nullptr;
    }
    // Must come before ShowWindow below, or a window of the program's own could get into the
    // picture of the screen. Only a given window is passed on by its id; the other kinds pass 0.
    holdsScreen = x11FixDesktopPicture(request.kind != X11HostKind::given ? 0 : window,
                                       request.desktopPicture, place);
    // Clears what an earlier host left, such as windowGone. This has to precede CreateWindowExA,
    // during which x11HostWindowCreated stores the record here.
    x11Host = X11Host{};
    x11Host.window = window;
    x11Host.own = request.kind == X11HostKind::own;
    x11Host.pixels = pixels;
    registerHostClass();
    binding = true;
    HWND record = CreateWindowExA(0, hostClassName, "", WS_POPUP, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    binding = false;
    if (record == nullptr) {
        x11ClosePixels(&x11Host.pixels);
        *error = "no window record left";
        return nullptr;
    }
    // Events are selected before the window is mapped, so that its first exposure is reported.
    x11WatchHost();
    ShowWindow(record, SW_SHOWNA);
    return record;
}

bool x11HostWindowCreated(HWND window) {
    PresentedWindow record;
    if (!presentedWindow(window, &record)) {
        return false;
    }
    if (binding && record.parent == nullptr) {
        x11Host.record = window;
        return true;
    }
    // The null test keeps a window without a parent from matching while there is no record.
    if (record.parent != nullptr && record.parent == x11Host.record) {
        x11Host.children.push_back(window);
        return true;
    }
    return false;
}

bool x11HostWindowDestroyed(HWND window) {
    if (isChildOfHost(window)) {
        x11Host.children.erase(std::find(x11Host.children.begin(), x11Host.children.end(), window));
        return true;
    }
    if (window == nullptr || window != x11Host.record) {
        return false;
    }
    // The graphics context goes first, while the X window's id is still in use. The window itself
    // is destroyed only if the program made it and the server has not already reported it gone.
    x11ClosePixels(&x11Host.pixels);
    xcb_connection_t* c = x11Connection();
    if (x11Host.own && !x11Host.windowGone && c != nullptr) {
        xcb_destroy_window(c, x11Host.window);
        xcb_flush(c);
    }
    // From here x11HostEnds does nothing, and x11OpenHostWindow accepts a new window.
    x11Host.record = nullptr;
    return true;
}

bool x11HostWindowShown(HWND window) {
    if (window != nullptr && window == x11Host.record) {
        xcb_connection_t* c = x11Connection();
        if (x11Host.own && c != nullptr) {
            xcb_map_window(c, x11Host.window);
            xcb_flush(c);
        }
        return true;
    }
    // A child counts as handled with nothing done, as its pixels are drawn straight onto the
    // host's X window.
    return isChildOfHost(window);
}

// The record's own client area is covered by its children: only theirs show.
bool x11HostPresent(HWND window, const RECT& area) {
    if (window != nullptr && window == x11Host.record) {
        return true;
    }
    if (!isChildOfHost(window)) {
        return false;
    }
    PresentedWindow record;
    GdiPixels buffer{};
    if (!x11Host.windowGone && presentedWindow(window, &record) &&
        gdiBitmapPixels(userWindowBackBuffer(window), &buffer)) {
        // The child's client corner is where its buffer's pixel (0, 0) lands on the X window.
        x11ShowPixelsAt(x11Host.pixels, buffer, area, POINT{record.client.left, record.client.top});
        x11SendPixels();
    }
    // True even when nothing could be drawn: the window belongs to the host, and the caller is
    // told so.
    return true;
}

bool x11HostHoldsScreen() {
    return holdsScreen;
}
