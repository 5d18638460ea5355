// x-test-window: an X window made the way xscreensaver makes the one it
// hands a hack, for the hack's tests: override-redirect (no window manager
// frames or moves it), black, mapped at X,Y with WIDTH x HEIGHT; with
// --desktop-picture it also carries, as xscreensaver leaves it there, a
// pixmap of its size in _SCREENSAVER_SCREENSHOT: the test picture of
// pictureColour() below. Prints the window's id (0x...) on a line of its own,
// then reads commands from standard input, one a line:
//     size WIDTH HEIGHT    resizes it
//     destroy              destroys it (the program then waits for the end
//                          of its input)
// and ends when its input ends.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Four quarters of four colours, so that a picture shown shifted or scaled
// shows it at the edges.
uint32_t pictureColour(int x, int y, int width, int height) {
    static const uint32_t colours[4] = {0x204080, 0x806020, 0x208040, 0x702070};
    return colours[(x < width / 2 ? 0 : 1) + (y < height / 2 ? 0 : 2)];
}

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void leavePicture(xcb_connection_t* c, const xcb_screen_t* screen, xcb_window_t window, int width,
                  int height) {
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, window, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    std::vector<uint32_t> row(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[x] = pictureColour(x, y, width, height);
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<uint16_t>(width), 1, 0,
                      static_cast<int16_t>(y), 0, screen->root_depth,
                      static_cast<uint32_t>(width * 4), reinterpret_cast<uint8_t*>(row.data()));
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atomNamed(c, "_SCREENSAVER_SCREENSHOT"),
                        XCB_ATOM_PIXMAP, 32, 1, &pixmap);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: x-test-window X Y WIDTH HEIGHT [--desktop-picture]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    const bool picture = argc > 5 && std::strcmp(argv[5], "--desktop-picture") == 0;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "x-test-window: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    if (picture) {
        leavePicture(c, screen, window, width, height);
    }
    xcb_map_window(c, window);
    xcb_flush(c);
    // A round trip: the window exists before anybody hears its id.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("0x%x\n", window);
    std::fflush(stdout);
    std::string line;
    bool destroyed = false;
    while (std::getline(std::cin, line)) {
        std::istringstream command(line);
        std::string verb;
        command >> verb;
        if (verb == "size") {
            uint32_t size[2] = {0, 0};
            command >> size[0] >> size[1];
            xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                 size);
        } else if (verb == "destroy" && !destroyed) {
            xcb_destroy_window(c, window);
            destroyed = true;
        }
        xcb_flush(c);
    }
    xcb_disconnect(c);
    return 0;
}
