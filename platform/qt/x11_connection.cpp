/*
 * Looks up Qt's X connection once and keeps the answer, null included, until the application's end
 * clears it.
 */
#include "platform/qt/x11_connection.h"

#include <QGuiApplication>

namespace {

bool looked = false;
xcb_connection_t* connection = nullptr;

// The application's end forgets the connection with it.
void forget() {
    looked = false;
    connection = nullptr;
}

} // namespace

xcb_connection_t* x11Connection() {
    // Without an application nothing is marked as looked up, so an early call does not settle the
    // answer.
    if (looked || qApp == nullptr) {
        return connection;
    }
    looked = true;
    qAddPostRoutine(forget);
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    connection = x11 != nullptr ? x11->connection() : nullptr;
    return connection;
}
