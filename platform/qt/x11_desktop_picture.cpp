/*
 * Builds a picture as large as the X screen and hands it to the user layer. x11FixDesktopPicture
 * starts from zeros, then either reads the root window into them or, for a given window, follows a
 * property of that window to a pixmap and copies in the part that overlaps the screen. Once there
 * is a connection, a step that fails leaves zeros in place and the picture is still handed on, so
 * the result is then userSetScreen's own.
 */
#include "platform/qt/x11_desktop_picture.h"

#include "platform/qt/x11_connection.h"
#include "platform/qt/x11_pixels.h"
#include "platform/user/screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr char screenshotProperty[] = "_SCREENSAVER_SCREENSHOT";

// The pixmap the window's maker left on it, or 0.
uint32_t screenshotOf(xcb_connection_t* c, uint32_t window) {
    // If the atom does not exist, no window can carry the property, and there is nothing to ask
    // the window for.
    const xcb_atom_t atom = x11Atom(c, screenshotProperty, true);
    if (atom == XCB_ATOM_NONE) {
        return 0;
    }
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom, XCB_ATOM_PIXMAP, 0, 1), nullptr);
    uint32_t pixmap = 0;
    // The request is for one 32-bit unit, so a longer property gives its first id. A property that
    // is missing or of another type comes without value bytes, and the length test leaves 0.
    if (property != nullptr && property->format == 32 &&
        xcb_get_property_value_length(property) == 4) {
        std::memcpy(&pixmap, xcb_get_property_value(property), sizeof pixmap);
    }
    free(property);
    return pixmap;
}

// The pixmap's pixels, placed at `place` in the screen's picture.
void drawScreenshot(xcb_connection_t* c, uint32_t pixmap, const RECT& place, int screenWidth,
                    int screenHeight, std::vector<uint32_t>* picture) {
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), &error);
    // An id that names no drawable gives an error in place of a reply, and the error is the
    // caller's to free; on success this frees nullptr.
    free(error);
    if (geometry == nullptr) {
        return;
    }
    const int width = geometry->width;
    const int height = geometry->height;
    const bool screenDepth = geometry->depth == 24;
    free(geometry);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    if (!screenDepth || pixels.empty() || !x11ReadPixels(pixmap, width, height, pixels.data())) {
        return;
    }
    // Clips the pixmap to the screen. One 800 wide at place.left -100 on a screen 1024 wide gets
    // left 0 and right 700, and each row is then read from its column 100 on.
    const int left = std::max<int>(0, place.left);
    const int right = std::min<int>(screenWidth, place.left + width);
    for (int y = std::max<int>(0, place.top); y < std::min<int>(screenHeight, place.top + height);
         ++y) {
        // The pixmap lies wholly beside the screen, so no row has anything to copy.
        if (left >= right) {
            break;
        }
        const uint32_t* from =
            pixels.data() + static_cast<size_t>(y - place.top) * width + (left - place.left);
        std::copy_n(from, right - left,
                    picture->data() + static_cast<size_t>(y) * screenWidth + left);
    }
}

} // namespace

bool x11FixDesktopPicture(uint32_t givenWindow, bool allowed, const RECT& place) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) {
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    std::vector<uint32_t> picture(static_cast<size_t>(width) * height, 0);
    if (givenWindow == 0) {
        if (!x11ReadPixels(screen->root, width, height, picture.data())) {
            // Gives plain black whatever a failed read had written by then.
            std::fill(picture.begin(), picture.end(), 0);
        }
    } else if (allowed) {
        if (uint32_t pixmap = screenshotOf(c, givenWindow)) {
            drawScreenshot(c, pixmap, place, width, height, &picture);
        }
    }
    return userSetScreen(width, height, picture.data());
}
