// The frame sizes windows get and the system metrics programs read: the
// window system's figures once the presenter has reported them, Windows'
// usual ones before that and without a presenter.
#include "platform/user/window_metrics.h"
#include "platform/user/dialog_units.h"
#include "platform/user/screen.h"

#include "platform/gdi/surface.h"

#include <algorithm>

namespace {

bool learned = false;
NonClientInsets learnedFrame{};
int learnedMenuBarHeight = menuBarHeight;

int screenExtent(bool horizontal) {
    int width = 0, height = 0;
    if (!gdiBitmapSize(userScreenBitmap(), &width, &height)) {
        return horizontal ? defaultScreenWidth : defaultScreenHeight;
    }
    return horizontal ? width : height;
}

} // namespace

void userSetFrameMetrics(const NonClientInsets& captionedFrame, int height) {
    learned = true;
    learnedFrame = captionedFrame;
    learnedMenuBarHeight = std::clamp(height, 1, 200);
}

NonClientInsets frameInsetsForStyle(DWORD style) {
    if (learned && (style & WS_CAPTION) == WS_CAPTION && (style & WS_THICKFRAME)) {
        return learnedFrame;
    }
    int edge = 0;
    if (style & WS_THICKFRAME) {
        edge = frameThickness;
    } else if (style & WS_BORDER) {
        edge = borderThickness;
    }
    NonClientInsets insets{edge, edge, edge, edge};
    if ((style & WS_CAPTION) == WS_CAPTION) {
        insets.top += captionHeight;
    }
    return insets;
}

int currentMenuBarHeight() {
    return learnedMenuBarHeight;
}

int GetSystemMetrics(int index) {
    const NonClientInsets frame = frameInsetsForStyle(WS_OVERLAPPEDWINDOW);
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
        // One screen: the virtual screen that spans every monitor is it.
        return screenExtent(true);
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return screenExtent(false);
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
        return 0;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return borderThickness;
    case SM_CXFRAME:
        return frame.left;
    case SM_CYFRAME:
        return frame.bottom;
    case SM_CYCAPTION:
        // The part of the top frame above the client that is not sizing border.
        return frame.top - frame.bottom;
    case SM_CYMENU:
        return currentMenuBarHeight();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return scrollBarPixels();
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        // As in Windows: the smallest a window may be made is its title bar
        // with room for its buttons, and the frame around it.
        return frame.left + frame.right + 112;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return frame.top + frame.bottom;
    case SM_CXMAXTRACK:
        // The largest: the screen with the sizing frame beyond both edges,
        // as a maximised window lies.
        return screenExtent(true) + frame.left + frame.right;
    case SM_CYMAXTRACK:
        return screenExtent(false) + 2 * frame.bottom;
    default:
        return 0;
    }
}
