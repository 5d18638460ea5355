// FillRect, with a brush or, as in Windows, a system colour's number plus
// one in its place.
#include "platform/gdi/surface.h"

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (rect == nullptr) {
        return 0;
    }
    auto value = reinterpret_cast<uintptr_t>(brush);
    if (value > 0 && value <= COLOR_BTNHIGHLIGHT + 1) {
        brush = GetSysColorBrush(static_cast<int>(value - 1));
    }
    return gdiFillRect(dc, *rect, brush) ? 1 : 0;
}
