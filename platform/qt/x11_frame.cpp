/*
 * Talks to the X server and the window manager about a window's frame, its place on the screen and
 * its keyboard move or size. Each public function fetches the connection first and gives up when
 * there is none, then looks up any atoms it needs. Requests go out as client messages through
 * sendToRoot or as properties set on the window; the frame comes back as a property, which
 * readExtents reads. Functions that report a value write it only when they return true, so the
 * caller's variable keeps its content otherwise.
 */
#include "platform/qt/x11_frame.h"
#include "platform/qt/x11_connection.h"

#include <QWidget>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Costs a round trip to the server. The 0 lets the server create a name it does not know yet, so
// XCB_ATOM_NONE means that the reply failed, not that the window manager lacks support for the
// name.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, std::strlen(name), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    xcb_atom_t value = XCB_ATOM_NONE;
    if (reply != nullptr) {
        value = reply->atom;
    }
    free(reply);
    return value;
}

xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

void sendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type,
                const uint32_t (&data)[5]) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::memcpy(event.data.data32, data, sizeof data);
    // The event goes to the root window with the two substructure masks because a window manager
    // selects those there; the window it concerns is named inside the event.
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// The four cardinals left, right, top, bottom of _NET_FRAME_EXTENTS, once set.
bool readExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents,
                 NonClientInsets* frame) {
    xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    // A property that is not set comes back with format 0 and no value. Four 32-bit values make 16
    // bytes, so a shorter list is refused too.
    bool found =
        reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16;
    if (found) {
        // Values {1, 2, 20, 3} become NonClientInsets{1, 20, 2, 3}: the middle two change places.
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        *frame = NonClientInsets{static_cast<int>(values[0]), static_cast<int>(values[2]),
                                 static_cast<int>(values[1]), static_cast<int>(values[3])};
    }
    free(reply);
    return found;
}

} // namespace

bool requestFrameExtents(QWidget* window, NonClientInsets* frame) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) {
        return false;
    }
    auto id = static_cast<xcb_window_t>(window->winId());
    xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE) {
        return false;
    }
    sendToRoot(c, id, request, {0, 0, 0, 0, 0});
    // A window manager answers at once (openbox in about a millisecond) or
    // not at all: a short, bounded wait of 200 ms, looked at every tenth of
    // a millisecond, so that the start waits little past the answer.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        // The first look comes before any sleep, so extents already on the window are returned at
        // once.
        if (readExtents(c, id, extents, frame)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}

bool currentFrameExtents(QWidget* window, NonClientInsets* frame) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) {
        return false;
    }
    xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    return extents != XCB_ATOM_NONE &&
           readExtents(c, static_cast<xcb_window_t>(window->winId()), extents, frame);
}

bool nativeScreenOrigin(QWidget* widget, POINT* origin) {
    xcb_connection_t* c = x11Connection();
    // winId() would turn a plain child widget into a native window, so such a widget is refused
    // before it is called.
    if (c == nullptr || !(widget->isWindow() || widget->testAttribute(Qt::WA_NativeWindow))) {
        return false;
    }
    xcb_translate_coordinates_cookie_t cookie =
        xcb_translate_coordinates(c, static_cast<xcb_window_t>(widget->winId()), rootOf(c), 0, 0);
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(c, cookie, nullptr);
    if (reply == nullptr) {
        return false;
    }
    *origin = POINT{reply->dst_x, reply->dst_y};
    free(reply);
    return true;
}

bool startKeyboardMoveSize(QWidget* window, bool move) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) {
        return false;
    }
    xcb_atom_t moveResize = atom(c, "_NET_WM_MOVERESIZE");
    if (moveResize == XCB_ATOM_NONE) {
        return false;
    }
    // _NET_WM_MOVERESIZE_SIZE_KEYBOARD is 9, _MOVE_KEYBOARD 10; source 1: a
    // normal application.
    const uint32_t direction = move ? 10 : 9;
    // A move is sent as {0, 0, 10, 0, 1}: no pointer position and no button, since the keyboard
    // drives it. True tells that the message went out, not that a window manager acted on it.
    sendToRoot(c, static_cast<xcb_window_t>(window->winId()), moveResize, {0, 0, direction, 0, 1});
    return true;
}

void askForDialogFrame(QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) {
        return;
    }
    auto id = static_cast<xcb_window_t>(window->winId());
    xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE");
    xcb_atom_t dialog = atom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    if (type != XCB_ATOM_NONE && dialog != XCB_ATOM_NONE) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32, 1, &dialog);
    }
    // No window group: a dialog of the group (of all the program's windows)
    // without a window it is transient for is kept above every window of
    // the group by window managers that follow the convention.
    xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        // Nine 32-bit fields make 36 bytes; hints of another length are left as they are.
        if (reply->format == 32 && xcb_get_property_value_length(reply) == 36) {
            uint32_t hints[9];
            std::memcpy(hints, xcb_get_property_value(reply), sizeof hints);
            // The flag and the group field are cleared together and the other fields are written
            // back as read: flags 0x43 become 0x03.
            hints[0] &= ~(uint32_t{1} << 6); // WindowGroupHint
            hints[8] = 0;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                                32, 9, hints);
        }
        free(reply);
    }
    if (motif != XCB_ATOM_NONE) {
        // Flags: functions and decorations given. Functions: move (4) and
        // close (32). Decorations: border (2), title (8) and menu (16).
        const uint32_t hints[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
        // The array comes to {3, 36, 26, 0, 0}. The property's type is the same atom as its name.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hints);
    }
    xcb_flush(c);
}
