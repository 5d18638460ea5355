#include "platform/user/system_colours.h"

#include "platform/gdi/surface.h"

namespace {

constexpr int colourCount = COLOR_BTNHIGHLIGHT + 1;

// Windows' default scheme for the colours programs ask for; black for the
// others.
COLORREF colours[colourCount] = {};
HBRUSH brushes[colourCount] = {};
bool defaultsSet = false;

void setDefaults() {
    defaultsSet = true;
    colours[COLOR_WINDOW] = RGB(255, 255, 255);
    colours[COLOR_WINDOWTEXT] = RGB(0, 0, 0);
    colours[COLOR_HIGHLIGHT] = RGB(0, 120, 215);
    colours[COLOR_HIGHLIGHTTEXT] = RGB(255, 255, 255);
    colours[COLOR_BTNFACE] = RGB(240, 240, 240);
    colours[COLOR_BTNSHADOW] = RGB(160, 160, 160);
    colours[COLOR_GRAYTEXT] = RGB(109, 109, 109);
    colours[COLOR_BTNTEXT] = RGB(0, 0, 0);
    colours[COLOR_BTNHIGHLIGHT] = RGB(255, 255, 255);
}

bool known(int index) {
    if (!defaultsSet) {
        setDefaults();
    }
    return index >= 0 && index < colourCount;
}

} // namespace

void userSetSystemColour(int index, COLORREF colour) {
    if (known(index)) {
        colours[index] = colour & 0x00FFFFFF;
    }
}

DWORD GetSysColor(int index) {
    return known(index) ? colours[index] : 0;
}

// As in Windows the brushes belong to the system; one the program deleted
// anyway, or of a colour since changed, is made again.
HBRUSH GetSysColorBrush(int index) {
    if (!known(index)) {
        return nullptr;
    }
    COLORREF current = 0;
    if (!gdiBrushColour(brushes[index], &current) || current != colours[index]) {
        DeleteObject(brushes[index]);
        brushes[index] = CreateSolidBrush(colours[index]);
    }
    return brushes[index];
}
