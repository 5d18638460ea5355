/*
 * Connects the messages of the one grid window to its GridView and paints the part of the drawing
 * that the scroll position selects. Mouse positions become drawing pixels for the view, and a
 * request that comes out goes to the parent with SendMessageA. That call returns only after the
 * parent has handled it, so pointers to local variables can travel in lParam.
 */
#include "editor/grid_window.h"

#include "editor/editor_classes.h"
#include "editor/grid_paint.h"
#include "editor/twips.h"

#include <algorithm>

namespace {

struct GridWindow {
    GridView view;
    POINT scroll{0, 0};
    bool tracking = false;
};

GridWindow grid;

PixelPoint drawingPixel(LPARAM lParam) {
    // The words are read as signed, since a captured mouse can be left of or above the window:
    // 0xFFFB is -5, which with a scroll of 200 gives 195.
    return {static_cast<double>(static_cast<int16_t>(LOWORD(lParam)) + grid.scroll.x),
            static_cast<double>(static_cast<int16_t>(HIWORD(lParam)) + grid.scroll.y)};
}

SIZE clientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

void paint(HWND window) {
    PAINTSTRUCT paintStruct;
    HDC dc = BeginPaint(window, &paintStruct);
    SIZE size = clientSize(window);
    // Drawn aside and put on the window in one copy, so it never shows half
    // drawn.
    HDC memory = CreateCompatibleDC(dc);
    // Made to match the window's dc, because a new memory dc holds a monochrome bitmap and would
    // give a picture of two colours.
    HBITMAP picture =
        CreateCompatibleBitmap(dc, std::max<LONG>(size.cx, 1), std::max<LONG>(size.cy, 1));
    HGDIOBJ previous = SelectObject(memory, picture);
    paintGrid(memory, grid.view, grid.scroll.x, grid.scroll.y, size.cx, size.cy);
    BitBlt(dc, 0, 0, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    // The old bitmap goes back first, as a bitmap should not be deleted while a dc still holds it.
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
    EndPaint(window, &paintStruct);
}

// The cursor says what a press does here.
void showCursor() {
    SetCursor(LoadCursorA(nullptr, grid.view.cursor()));
}

void tellCursor(HWND window, const GridPoint* at) {
    SendMessageA(GetParent(window), gridCursorMessage, at != nullptr ? TRUE : FALSE,
                 reinterpret_cast<LPARAM>(at));
}

void request(HWND window, const GridRequest& wanted) {
    SendMessageA(GetParent(window), gridRequestMessage, 0, reinterpret_cast<LPARAM>(&wanted));
}

void mouseMoved(HWND window, LPARAM lParam) {
    // One call yields one WM_MOUSELEAVE, so tracking is asked for again after each leave, and on
    // the next move if it failed.
    if (!grid.tracking) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
        grid.tracking = TrackMouseEvent(&track) != FALSE;
    }
    PixelPoint pixel = drawingPixel(lParam);
    GridPoint at = grid.view.placeAt(pixel);
    tellCursor(window, &at);
    if (grid.view.move(pixel)) {
        InvalidateRect(window, nullptr, FALSE);
    }
    // The point under the mouse is known only now: its cursor at once.
    showCursor();
}

void pressed(HWND window, LPARAM lParam) {
    SetFocus(window);
    // The capture lets the release arrive even when the button is let go outside the window.
    SetCapture(window);
    grid.view.press(drawingPixel(lParam), GetKeyState(VK_SHIFT) < 0);
    InvalidateRect(window, nullptr, FALSE);
}

void released(HWND window, LPARAM lParam) {
    if (GetCapture() == window) {
        ReleaseCapture();
    }
    // The view ends its gesture before the parent hears of the request, so no drag is under way
    // while the parent changes the shape.
    std::optional<GridRequest> wanted = grid.view.release(drawingPixel(lParam));
    InvalidateRect(window, nullptr, FALSE);
    if (wanted) {
        request(window, *wanted);
    }
}

LRESULT CALLBACK gridWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        grid.scroll = POINT{0, 0};
        // 1440 twips are one inch, so this gives the dots per inch the view expects. The new view
        // also drops settings made before the window was created.
        grid.view = GridView(twipsToPixels(1440));
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers everything
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressed(window, lParam);
        return 0;
    case WM_MOUSEMOVE:
        mouseMoved(window, lParam);
        return 0;
    case WM_LBUTTONUP:
        released(window, lParam);
        return 0;
    case WM_MOUSELEAVE:
        grid.tracking = false;
        tellCursor(window, nullptr);
        if (grid.view.leave()) {
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_KEYDOWN:
        if (std::optional<GridRequest> wanted =
                grid.view.arrow(wParam, GetKeyState(VK_SHIFT) < 0)) {
            request(window, *wanted);
        }
        return 0;
    case WM_GETDLGCODE:
        // Keeps a dialog's keyboard handling from using the arrow keys to move between controls.
        return DLGC_WANTARROWS;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        showCursor();
        return TRUE;
    case WM_SIZE:
        // A larger window lowers the scroll limit: a drawing of 800 pixels scrolls up to 400 in a
        // window of 400, but only to 200 in one of 600.
        setGridScroll(window, grid.scroll);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

void registerGridClass(HINSTANCE instance) {
    registerWindowClass(instance, gridClassName, gridWindowProc);
}

GridView& gridView(HWND) {
    return grid.view;
}

POINT gridScroll(HWND) {
    return grid.scroll;
}

POINT gridScrollLimit(HWND window) {
    SIZE size = clientSize(window);
    return POINT{std::max<LONG>(0, grid.view.side() - size.cx),
                 std::max<LONG>(0, grid.view.side() - size.cy)};
}

// GridView::setZoom leaves the scroll alone, so after zooming out the old position may lie past
// the new limit until this is called.
void setGridScroll(HWND window, POINT scroll) {
    POINT limit = gridScrollLimit(window);
    POINT kept{std::clamp<LONG>(scroll.x, 0, limit.x), std::clamp<LONG>(scroll.y, 0, limit.y)};
    if (kept.x != grid.scroll.x || kept.y != grid.scroll.y) {
        grid.scroll = kept;
        InvalidateRect(window, nullptr, FALSE);
    }
}
