/*
 * Copies 32-bit surface pixels to X windows and reads them back from the screen or a drawable. No
 * conversion is done anywhere, so storesSurfacePixels first checks that the server keeps pixels
 * exactly as the program does. x11OpenPixels makes the graphics context and notes the request
 * limit, x11ShowPixelsAt draws with them, and x11ClosePixels frees them. Drawing takes the shared
 * memory path when the buffer has a segment and splits the rows into requests otherwise. Requests
 * stay queued until x11SendPixels or a call that waits for a reply pushes them out.
 */
#include "platform/qt/x11_pixels.h"
#include "platform/qt/x11_connection.h"
#include "platform/qt/x11_shared_pixels.h"

#include <xcb/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

// The header of a PutImage request, in 4-byte units.
constexpr uint32_t putImageHeaderUnits = 6;
// X coordinates are 16-bit signed: nothing beyond this is on the window.
constexpr int32_t largestCoordinate = 32767;

// A visual does not carry its own depth; it belongs to the depth entry that lists it, hence the
// nested walk. `depth` is written only when the visual is found. The result points into the
// connection's setup data and must not be freed.
const xcb_visualtype_t* findVisual(const xcb_setup_t* setup, xcb_visualid_t id, uint8_t* depth) {
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        for (auto d = xcb_screen_allowed_depths_iterator(screen.data); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == id) {
                    *depth = d.data->depth;
                    return v.data;
                }
            }
        }
    }
    return nullptr;
}

// Depth and storage size differ: a server may keep depth 24 in 24 or in 32 bits a pixel, and only
// the second matches a uint32_t per pixel.
bool thirtyTwoBitPixels(const xcb_setup_t* setup, uint8_t depth) {
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == depth) {
            return f.data->bits_per_pixel == 32;
        }
    }
    return false;
}

// A surface pixel 0x00RRGGBB is a pixel of this visual, as it lies in memory.
bool storesSurfacePixels(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (attributes == nullptr) {
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    uint8_t depth = 0;
    const xcb_visualtype_t* visual = findVisual(setup, attributes->visual, &depth);
    // The reply can go now: `visual` points into the setup data, not into it.
    free(attributes);
    // Pixels are sent as raw memory, so the server's byte order has to be this machine's. On a
    // little-endian one 0x00112233 lies as 33 22 11 00.
    uint8_t hostOrder = std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                   : XCB_IMAGE_ORDER_MSB_FIRST;
    // Depth 24 alone: a 32-bit visual would read the unused byte as alpha.
    return visual != nullptr && depth == 24 && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0x00ff00 &&
           visual->blue_mask == 0x0000ff && thirtyTwoBitPixels(setup, depth) &&
           setup->image_byte_order == hostOrder;
}

// Clamps each edge by itself: {-5, 10, 700, 500} in 640 by 480 gives {0, 10, 640, 480}. An area
// wholly outside collapses to an empty one. Width and height must not be negative, as std::clamp
// needs its bounds in order.
RECT clipped(const RECT& area, int32_t width, int32_t height) {
    return RECT{std::clamp<LONG>(area.left, 0, width), std::clamp<LONG>(area.top, 0, height),
                std::clamp<LONG>(area.right, 0, width), std::clamp<LONG>(area.bottom, 0, height)};
}

// Counts reversed edges as empty too, which x11ShowPixelsAt relies on for strips that do not
// exist.
bool isEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

void fillBlack(xcb_connection_t* c, const X11Pixels& target, const RECT& r, POINT origin) {
    if (isEmpty(r)) {
        return;
    }
    // The narrowing casts hold because x11ShowPixelsAt has already cut the area so that, with the
    // origin added, no edge passes 32767.
    xcb_rectangle_t box{
        static_cast<int16_t>(r.left + origin.x), static_cast<int16_t>(r.top + origin.y),
        static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top)};
    xcb_poly_fill_rectangle(c, target.window, target.gc, 1, &box);
}

// Rows of `buffer` go as they lie in memory: a part narrower than the buffer
// one row a request, whole rows as many a request as the server takes, a row
// too long for one request in pieces.
void putRows(xcb_connection_t* c, const X11Pixels& target, const GdiPixels& buffer, const RECT& r,
             POINT origin) {
    // A pixel is 4 bytes, which is one request unit, so this is also the number of pixels a
    // request can carry. x11OpenPixels refuses a limit that would leave none.
    const uint32_t perRequest = target.maxRequestUnits - putImageHeaderUnits;
    const int32_t width = r.right - r.left;
    const int32_t piece = static_cast<int32_t>(std::min<uint32_t>(perRequest, width));
    int32_t rowsAtOnce = 1;
    // Rows follow each other without a gap only when the part is as wide as the buffer. With 65529
    // pixels a request and rows of 640, 102 rows go at once; with 4090 pixels a request, a row of
    // 5000 goes as 4090 and 910.
    if (width == buffer.width && piece == width) {
        rowsAtOnce = static_cast<int32_t>(std::max<uint32_t>(1, perRequest / width));
    }
    for (int32_t y = r.top; y < r.bottom; y += rowsAtOnce) {
        const int32_t rows = std::min(rowsAtOnce, r.bottom - y);
        for (int32_t x = r.left; x < r.right; x += piece) {
            const int32_t w = std::min(piece, r.right - x);
            // The cast makes the row offset a size_t product, so that a large buffer does not
            // overflow 32 bits.
            const uint32_t* first = buffer.pixels + static_cast<size_t>(y) * buffer.width + x;
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, target.window, target.gc,
                          static_cast<uint16_t>(w), static_cast<uint16_t>(rows),
                          static_cast<int16_t>(x + origin.x), static_cast<int16_t>(y + origin.y), 0,
                          24, static_cast<uint32_t>(w) * rows * 4,
                          reinterpret_cast<const uint8_t*>(first));
        }
    }
}

// A buffer the server shares is read where it lies: one request.
void putShared(xcb_connection_t* c, const X11Pixels& target, const GdiPixels& buffer,
               uint32_t segment, const RECT& r, POINT origin) {
    // The full buffer size is given so that the server can work out where each row starts; the
    // part to show follows as source corner and size. The closing values ask for no completion
    // event and say that the pixels begin at offset 0 of the segment.
    xcb_shm_put_image(
        c, target.window, target.gc, static_cast<uint16_t>(buffer.width),
        static_cast<uint16_t>(buffer.height), static_cast<uint16_t>(r.left),
        static_cast<uint16_t>(r.top), static_cast<uint16_t>(r.right - r.left),
        static_cast<uint16_t>(r.bottom - r.top), static_cast<int16_t>(r.left + origin.x),
        static_cast<int16_t>(r.top + origin.y), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
}

} // namespace

bool x11OpenPixels(unsigned long window, X11Pixels* out) {
    *out = X11Pixels{};
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window == 0 || !storesSurfacePixels(c, window)) {
        return false;
    }
    uint32_t units = xcb_get_maximum_request_length(c);
    // Without room beyond the header, the subtraction in putRows would give zero or wrap around,
    // and its loop could not advance properly.
    if (units <= putImageHeaderUnits) {
        return false;
    }
    X11Pixels opened{static_cast<uint32_t>(window), xcb_generate_id(c), units};
    // Black is pixel 0 in this visual; the copies raise no exposure events.
    const uint32_t values[] = {0, 0};
    // The values must stand in the order of the mask bits: foreground, then graphics exposures.
    xcb_create_gc(c, opened.gc, opened.window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES,
                  values);
    *out = opened;
    return true;
}

void x11ClosePixels(X11Pixels* pixels) {
    xcb_connection_t* c = x11Connection();
    // Window 0 marks a target that was not opened or is already closed, so closing twice frees
    // nothing twice.
    if (c != nullptr && pixels->window != 0) {
        xcb_free_gc(c, pixels->gc);
    }
    *pixels = X11Pixels{};
}

void x11ShowPixels(const X11Pixels& target, const GdiPixels& buffer, const RECT& area) {
    x11ShowPixelsAt(target, buffer, area, POINT{0, 0});
}

// `area` is in the buffer's coordinates, and `origin` says where the buffer's corner lies on the
// window. What the buffer does not cover is painted black.
void x11ShowPixelsAt(const X11Pixels& target, const GdiPixels& buffer, const RECT& area,
                     POINT origin) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || target.window == 0 || origin.x < 0 || origin.y < 0 ||
        origin.x > largestCoordinate || origin.y > largestCoordinate) {
        return;
    }
    // The limit shrinks by the origin: at origin.x 100 the area ends at 32667 at most, which lands
    // on 32767. The origin check above keeps both limits from going negative.
    const RECT onWindow = clipped(area, largestCoordinate - origin.x, largestCoordinate - origin.y);
    const RECT inside = clipped(onWindow, buffer.width, buffer.height);
    if (!isEmpty(inside)) {
        // Segment 0 means that the server does not share this buffer, and its pixels travel inside
        // the requests.
        if (uint32_t segment = x11SharedSegment(buffer.pixels)) {
            putShared(c, target, buffer, segment, inside, origin);
        } else {
            putRows(c, target, buffer, inside, origin);
        }
    }
    // Beyond the buffer: the strip to its right and the one below it.
    fillBlack(c, target,
              RECT{std::max(onWindow.left, static_cast<LONG>(buffer.width)), onWindow.top,
                   onWindow.right, std::min(onWindow.bottom, static_cast<LONG>(buffer.height))},
              origin);
    // For an area of 800 by 600 and a buffer of 640 by 480, the right strip is {640, 0, 800, 480}
    // and this one {0, 480, 800, 600}, so they do not overlap. Inside the buffer both come out
    // empty and fillBlack skips them.
    fillBlack(c, target,
              RECT{onWindow.left, std::max(onWindow.top, static_cast<LONG>(buffer.height)),
                   onWindow.right, onWindow.bottom},
              origin);
}

void x11SendPixels() {
    // Kept apart from the drawing so that several draws can leave in one flush.
    if (xcb_connection_t* c = x11Connection()) {
        xcb_flush(c);
    }
}

// Reads a part of the root window into shared memory and hands that memory to `take`, whose answer
// becomes the result. From that call on the memory is `take`'s concern; on a failed read it is
// released here.
bool x11ReadScreen(const RECT& area,
                   bool (*take)(int width, int height, const GdiPixelMemory& memory)) {
    xcb_connection_t* c = x11Connection();
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    GdiPixelMemory memory{};
    if (c == nullptr || width < 1 || height < 1 || area.left < 0 || area.top < 0 ||
        area.right > largestCoordinate || area.bottom > largestCoordinate) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The format is checked first, so a refusal leaves no memory to release.
    if (!storesSurfacePixels(c, root) || !x11SharedPixels(width, height, true, &memory)) {
        return false;
    }
    // The server writes the pixels into the segment; the reply carries none and only tells that
    // they are there. ~0u asks for every plane.
    xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, root, static_cast<int16_t>(area.left), static_cast<int16_t>(area.top),
                          static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, x11SharedSegment(memory.pixels), 0),
        nullptr);
    const bool read = reply != nullptr;
    free(reply);
    if (!read) {
        memory.release(memory.pixels);
        return false;
    }
    return take(width, height, memory);
}

bool x11StoresSurfacePixels(uint32_t window) {
    xcb_connection_t* c = x11Connection();
    return c != nullptr && storesSurfacePixels(c, window);
}

namespace {

// A refused read answers with its error here, not among the events.
bool readShared(xcb_connection_t* c, uint32_t drawable, int width, int height, uint32_t* pixels) {
    GdiPixelMemory memory{};
    xcb_generic_error_t* error = nullptr;
    if (!x11SharedPixels(width, height, true, &memory)) {
        return false;
    }
    xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, drawable, 0, 0, static_cast<uint16_t>(width),
                          static_cast<uint16_t>(height), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          x11SharedSegment(memory.pixels), 0),
        &error);
    free(error);
    const bool read = reply != nullptr;
    if (read) {
        // The count is in pixels, not bytes. The caller's buffer is touched only after a
        // successful read, so readPlain can still fill it if this way fails.
        std::copy_n(memory.pixels, static_cast<size_t>(width) * height, pixels);
    }
    free(reply);
    memory.release(memory.pixels);
    return read;
}

bool readPlain(xcb_connection_t* c, uint32_t drawable, int width, int height, uint32_t* pixels) {
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, 0, 0, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), ~0u),
        &error);
    free(error);
    // The length must match exactly: 640 by 480 has to give 1228800 bytes. A drawable of another
    // depth, or rows stored at another size, is refused rather than copied askew.
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    const bool read = reply != nullptr && reply->depth == 24 &&
                      static_cast<size_t>(xcb_get_image_data_length(reply)) == bytes;
    if (read) {
        std::copy_n(xcb_get_image_data(reply), bytes, reinterpret_cast<uint8_t*>(pixels));
    }
    free(reply);
    return read;
}

} // namespace

// Reads from the drawable's top left corner into `pixels`, which needs room for width * height
// values and stays untouched when the result is false.
bool x11ReadPixels(uint32_t drawable, int width, int height, uint32_t* pixels) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || width < 1 || height < 1 || width > largestCoordinate ||
        height > largestCoordinate) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The root window stands in for the format check, because a drawable may be a pixmap, which
    // has no visual to ask about.
    if (!storesSurfacePixels(c, root)) {
        return false;
    }
    // Shared memory is tried first; the plain read, which sends the pixels through the connection,
    // runs only if that fails.
    return readShared(c, drawable, width, height, pixels) ||
           readPlain(c, drawable, width, height, pixels);
}
