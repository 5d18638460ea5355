// The X connection Qt uses, for what Qt itself does not offer.
#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

// Null where Qt does not run on X11 (the offscreen platform, Wayland), and
// before and after the application.
inline xcb_connection_t* x11Connection() {
    if (qApp == nullptr) {
        return nullptr;
    }
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}
