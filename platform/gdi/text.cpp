// Fonts and text: CreateFontA, the context's text colours, modes and
// alignment, TextOutA and the text's measures, through the installed text
// backend (text_backend.h).
#include "platform/gdi/colour.h"
#include "platform/gdi/drawn_bounds.h"
#include "platform/gdi/object_table.h"
#include "platform/gdi/pending_drawing.h"
#include "platform/gdi/rect_fill.h"
#include "platform/gdi/text_backend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Creates fonts as table objects, keeps each context's text settings, and measures and draws text
// with them. A call first resolves its handle to a table record and returns its failure value when
// none is found. Text output and the two measuring calls then take the context's selected font and
// get their numbers from the same two helpers, so a measured extent matches the cell that gets
// painted. Those helpers ask the installed backend, or derive fixed proportions from the font
// height when there is none. The backend is state shared by the whole process, so replacing it
// changes how existing fonts measure from the next call on.
GdiTextBackend installed{};
// Guards every call through the function pointers above, which are null while this is false.
bool isInstalled = false;

// A font of no height has the system's usual one; a negative height is the
// characters' own, a positive one the cell's.
int cellHeight(const LOGFONTA& font) {
    if (font.lfHeight == 0) {
        return 16;
    }
    // The sign is dropped and the size capped: -20 gives 20, and 10000 gives 4096.
    return static_cast<int>(std::min<long>(std::labs(font.lfHeight), 4096));
}

// Without a backend the cell is split about four to one around the baseline. Height 16 gives
// ascent 13, descent 3, average width 8 and maximum width 16. Descent is subtracted from the
// height rather than rounded separately, so the two always add up to the full height.
void measure(const LOGFONTA& font, GdiTextMetrics* out) {
    if (isInstalled) {
        installed.metrics(font, out);
        return;
    }
    int height = cellHeight(font);
    *out = GdiTextMetrics{height - height / 5, height / 5, 0, height / 2, height};
}

int textWidth(const LOGFONTA& font, const char* text, int length) {
    if (isInstalled) {
        return installed.width(font, text, length);
    }
    // Counts bytes, not characters, so a two-byte character is two units wide. The halving comes
    // first and rounds down: at height 15 each byte takes 7 pixels.
    return length * (cellHeight(font) / 2);
}

GdiDeviceContext* contextOf(HDC dc) {
    int index = gdiFindDeviceContext(dc);
    return index >= 0 ? &gdiDeviceContextAt(index) : nullptr;
}

// Returns a reference into the object table, not a copy; dc.font must be the index of a font
// record.
const LOGFONTA& fontOf(const GdiDeviceContext& dc) {
    return gdiObjectAt(dc.font).font;
}

// As in Windows: a length of -1 is the text up to its zero.
int lengthOf(LPCSTR text, int length) {
    if (text == nullptr) {
        return 0;
    }
    return length < 0 ? static_cast<int>(std::strlen(text)) : length;
}

} // namespace

// The struct is copied, so the caller's own may go away afterwards. Its three function pointers
// are called without a null check, so a backend must supply all of them.
void gdiSetTextBackend(const GdiTextBackend* backend) {
    isInstalled = backend != nullptr;
    installed = isInstalled ? *backend : GdiTextBackend{};
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    if (font == nullptr) {
        return nullptr;
    }
    int index = gdiAllocateObject(GdiKind::Font);
    if (index < 0) {
        return nullptr;
    }
    GdiObject& o = gdiObjectAt(index);
    o.font = *font;
    // The caller's array may be filled to its last byte without a terminator; forcing one here
    // lets later readers treat the name as a C string.
    o.font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(gdiObjectHandle(index));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA font{height,
                  width,
                  escapement,
                  orientation,
                  weight,
                  static_cast<BYTE>(italic),
                  static_cast<BYTE>(underline),
                  static_cast<BYTE>(strikeOut),
                  static_cast<BYTE>(charSet),
                  static_cast<BYTE>(outPrecision),
                  static_cast<BYTE>(clipPrecision),
                  static_cast<BYTE>(quality),
                  static_cast<BYTE>(pitchAndFamily),
                  {}};
    if (faceName != nullptr) {
        // The struct starts with an all-zero name and at most LF_FACESIZE - 1 characters are
        // copied, so a longer name is cut short and still ends in a zero.
        std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectA(&font);
}

bool gdiFontOf(HFONT font, LOGFONTA* out) {
    int index = gdiFindObject(font, GdiKind::Font);
    if (index < 0 || out == nullptr) {
        return false;
    }
    *out = gdiObjectAt(index).font;
    return true;
}

bool gdiSelectedFont(HDC dc, LOGFONTA* out) {
    const GdiDeviceContext* context = contextOf(dc);
    if (context == nullptr || out == nullptr) {
        return false;
    }
    *out = fontOf(*context);
    return true;
}

bool gdiBrushColour(HBRUSH brush, COLORREF* colour) {
    int index = gdiFindObject(brush, GdiKind::Brush);
    // A brush that paints nothing has no colour to report, so it fails like a stale handle and
    // *colour stays unwritten.
    if (index < 0 || colour == nullptr || gdiObjectAt(index).paintsNothing) {
        return false;
    }
    *colour = gdiObjectAt(index).colour;
    return true;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    GdiDeviceContext* context = contextOf(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    COLORREF previous = context->textColour;
    // Only the three colour bytes are kept, so 0xFF102030 is stored as 0x00102030. A stored colour
    // therefore cannot be mistaken for CLR_INVALID when it is returned as the previous one.
    context->textColour = colour & 0x00FFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC dc) {
    const GdiDeviceContext* context = contextOf(dc);
    return context != nullptr ? context->textColour : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    GdiDeviceContext* context = contextOf(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    COLORREF previous = context->backgroundColour;
    context->backgroundColour = colour & 0x00FFFFFF;
    return previous;
}

COLORREF GetBkColor(HDC dc) {
    const GdiDeviceContext* context = contextOf(dc);
    return context != nullptr ? context->backgroundColour : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode) {
    GdiDeviceContext* context = contextOf(dc);
    // An unknown mode is refused and leaves the old one in place. Zero can signal failure because
    // neither accepted mode has that value.
    if (context == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    int previous = context->backgroundMode;
    context->backgroundMode = mode;
    return previous;
}

int GetBkMode(HDC dc) {
    const GdiDeviceContext* context = contextOf(dc);
    return context != nullptr ? context->backgroundMode : 0;
}

UINT SetTextAlign(HDC dc, UINT align) {
    GdiDeviceContext* context = contextOf(dc);
    if (context == nullptr) {
        return GDI_ERROR;
    }
    UINT previous = context->textAlign;
    // Stored unchecked; the bits are interpreted only when text is drawn.
    context->textAlign = align;
    return previous;
}

// As in Windows: the point is the cell's top left unless the alignment puts
// it at the text's right or centre, its baseline or bottom; an opaque
// background fills the whole cell behind the text.
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    GdiDeviceContext* context = contextOf(dc);
    if (context == nullptr || (text == nullptr && length != 0) || length < 0) {
        return FALSE;
    }
    const LOGFONTA& font = fontOf(*context);
    GdiTextMetrics metrics{};
    measure(font, &metrics);
    int64_t width = textWidth(font, text, length);
    // Positions are kept in 64 bits so that adding the text size to an extreme x or y does not
    // overflow.
    int64_t left = x;
    int64_t top = y;
    // TA_CENTER contains the bit of TA_RIGHT, so the masked value is compared whole; testing the
    // single bit would take centred text for right-aligned.
    UINT horizontal = context->textAlign & TA_CENTER;
    if (horizontal == TA_CENTER) {
        left -= width / 2;
    } else if (horizontal == TA_RIGHT) {
        left -= width;
    }
    // TA_BASELINE includes the TA_BOTTOM bit and so must be tested first. With no backend and a
    // font of height 16, "abc" centred on its baseline at (100, 50) is 24 wide, giving left 88,
    // top 37 and bottom 53.
    if ((context->textAlign & TA_BASELINE) == TA_BASELINE) {
        top -= metrics.ascent;
    } else if (context->textAlign & TA_BOTTOM) {
        top -= metrics.ascent + metrics.descent;
    }
    int64_t bottom = top + metrics.ascent + metrics.descent;
    // The whole cell is noted as drawn, even with a transparent background, since glyphs may land
    // anywhere in it.
    gdiNoteDrawn(*context, left, top, left + width, bottom);
    // The background has to go down before the glyphs, or it would cover them.
    if (context->backgroundMode == OPAQUE) {
        gdiFillBox(*context, left, top, left + width, bottom,
                   gdiPixelOf(context->backgroundColour));
    }
    if (isInstalled && length > 0) {
        const RasterTarget bitmap = gdiWritableTarget(*context);
        // The backend works in bitmap coordinates, so the context's origin is added here. It gets
        // the colour as a COLORREF, unlike the fill above, which takes a converted pixel.
        installed.draw(GdiPixels{bitmap.pixels, int32_t(bitmap.width), int32_t(bitmap.height)},
                       static_cast<int>(left + context->originX),
                       static_cast<int>(top + context->originY), font, text, length,
                       context->textColour);
    }
    return TRUE;
}

// The height is that of the font's cell whatever the text says, so an empty text still has one. On
// failure *size is left untouched.
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    const GdiDeviceContext* context = contextOf(dc);
    if (context == nullptr || size == nullptr || length < 0 || (text == nullptr && length != 0)) {
        return FALSE;
    }
    GdiTextMetrics metrics{};
    measure(fontOf(*context), &metrics);
    *size = SIZE{textWidth(fontOf(*context), text, lengthOf(text, length)),
                 metrics.ascent + metrics.descent};
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA out) {
    const GdiDeviceContext* context = contextOf(dc);
    if (context == nullptr || out == nullptr) {
        return FALSE;
    }
    const LOGFONTA& font = fontOf(*context);
    GdiTextMetrics metrics{};
    measure(font, &metrics);
    *out = TEXTMETRICA{};
    // The same sum that TextOutA uses for its cell, so lines spaced by tmHeight meet without gap
    // or overlap.
    out->tmHeight = metrics.ascent + metrics.descent;
    out->tmAscent = metrics.ascent;
    out->tmDescent = metrics.descent;
    out->tmInternalLeading = metrics.internalLeading;
    out->tmAveCharWidth = metrics.averageWidth;
    out->tmMaxCharWidth = metrics.maxWidth;
    // A weight of 0 means "don't care" in a LOGFONT, so it is reported as the normal weight.
    out->tmWeight = font.lfWeight == 0 ? FW_NORMAL : font.lfWeight;
    out->tmItalic = font.lfItalic;
    out->tmCharSet = font.lfCharSet;
    // From here on the values are constants, independent of the font and the backend.
    out->tmDigitizedAspectX = 96;
    out->tmDigitizedAspectY = 96;
    out->tmFirstChar = 0x20;
    out->tmLastChar = 0xFC;
    out->tmDefaultChar = 0x1F;
    out->tmBreakChar = 0x20;
    return TRUE;
}
