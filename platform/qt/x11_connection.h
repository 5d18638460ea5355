// The X connection Qt uses, for what Qt itself does not offer.
#pragma once

#include <xcb/xcb.h>

// Null where Qt does not run on X11 (the offscreen platform, Wayland), and
// before and after the application. Looked up once for each application,
// since every present asks for it.
xcb_connection_t* x11Connection();
