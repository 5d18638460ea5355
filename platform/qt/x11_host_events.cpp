// What the window system and the process's signals tell about the X window
// the program was given, as the user layer hears it. Qt reads the X
// connection; its native event filter sees every event and error first, and
// it runs inside the layer's wait, as the presenter's reports must.
#include "platform/qt/x11_connection.h"
#include "platform/qt/x11_host_state.h"
#include "platform/user/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
xcb_atom_t deleteWindowAtom = XCB_ATOM_NONE;

// Only what may be done in a signal handler: a byte into the pipe, which the
// event loop then reads.
void onEndSignal(int) {
    const char byte = 1;
    ssize_t written = write(signalPipe[1], &byte, 1);
    (void)written;
}

void readPlace() {
    RECT place{};
    if (x11Host.record != nullptr && x11HostPlace(x11Host.window, &place)) {
        userSystemPlacedWindow(x11Host.record, place, place);
    }
}

class HostEvents : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case 0:
            return isOurError(reinterpret_cast<const xcb_generic_error_t*>(event));
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window ==
                x11Host.window) {
                readPlace();
            }
            return false;
        case XCB_EXPOSE:
            exposed(reinterpret_cast<const xcb_expose_event_t*>(event));
            return false;
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window ==
                x11Host.window) {
                x11Host.windowGone = true;
                x11HostEnds();
            }
            return false;
        case XCB_CLIENT_MESSAGE:
            closeAsked(reinterpret_cast<const xcb_client_message_event_t*>(event));
            return false;
        default:
            return false;
        }
    }

  private:
    // A window that goes while a frame is on its way refuses that frame:
    // nothing anybody needs to hear of.
    static bool isOurError(const xcb_generic_error_t* error) {
        return x11Host.window != 0 &&
               (error->resource_id == x11Host.window || error->resource_id == x11Host.pixels.gc);
    }

    static void exposed(const xcb_expose_event_t* event) {
        if (event->window == x11Host.window && x11Host.record != nullptr) {
            userSystemExposed(x11Host.record, RECT{event->x, event->y, event->x + event->width,
                                                   event->y + event->height});
        }
    }

    static void closeAsked(const xcb_client_message_event_t* event) {
        if (x11Host.own && event->window == x11Host.window && event->format == 32 &&
            event->data.data32[0] == deleteWindowAtom) {
            x11HostEnds();
        }
    }
};

// Our events of the window beside those Qt or anybody else asked for: each
// client has its own selection, and Qt's own of the root window stays.
void selectEvents(xcb_connection_t* c, uint32_t window) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE;
    if (attributes != nullptr) {
        mask |= attributes->your_event_mask;
        free(attributes);
    }
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

void watchSignals() {
    if (signalPipe[0] >= 0 || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        x11HostEnds();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

void x11HostEnds() {
    if (x11Host.record != nullptr) {
        DestroyWindow(x11Host.record);
    }
}

void x11WatchHost() {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) {
        return;
    }
    static HostEvents events;
    static bool installed = false;
    if (!installed) {
        installed = true;
        QCoreApplication::instance()->installNativeEventFilter(&events);
    }
    deleteWindowAtom = x11Atom(c, "WM_DELETE_WINDOW", false);
    selectEvents(c, x11Host.window);
    watchSignals();
}

bool x11HostPlace(uint32_t window, RECT* place) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window == 0) {
        return false;
    }
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), &error);
    free(error);
    if (geometry == nullptr) {
        return false;
    }
    error = nullptr;
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), &error);
    free(error);
    const bool found = origin != nullptr;
    if (found) {
        *place = RECT{origin->dst_x, origin->dst_y, origin->dst_x + geometry->width,
                      origin->dst_y + geometry->height};
    }
    free(origin);
    free(geometry);
    return found;
}
