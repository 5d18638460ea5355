// The X connection Qt uses, for what Qt itself does not offer.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Null where Qt does not run on X11 (the offscreen platform, Wayland), and
// before and after the application. Looked up once for each application,
// since every present asks for it.
xcb_connection_t* x11Connection();

// The atom of `name`, or XCB_ATOM_NONE; with `onlyIfExists`, none is made.
inline xcb_atom_t x11Atom(xcb_connection_t* c, const char* name, bool onlyIfExists) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists ? 1 : 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}
