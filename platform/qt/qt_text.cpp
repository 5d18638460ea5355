/*
 * Turns a LOGFONTA into a Qt font, then measures and draws text with it for the raster surface.
 * Measuring, drawing and qtFontOf share one font cache, and measuring and drawing convert the text
 * the same way, so a measured width fits what is drawn. The three backend functions reach the
 * surface through installQtTextBackend.
 */
#include "platform/qt/qt_text.h"

#include "platform/gdi/text_backend.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/user/ui_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

// The faces of a Japanese Windows that no Linux system has: the system's
// and the shell's fonts are the dialog font here.
bool isWindowsOwnFace(const QString& face) {
    return face.isEmpty() || face.compare("System", Qt::CaseInsensitive) == 0 ||
           face.startsWith("MS ", Qt::CaseInsensitive) ||
           face.startsWith(QString::fromUtf8("ＭＳ "));
}

QFont makeFont(const LOGFONTA& font) {
    // One byte longer than the face field and zeroed, so a name that fills the whole field still
    // ends in a null.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, font.lfFaceName, LF_FACESIZE);
    QString family = QString::fromStdString(userInterfaceText(face));
    QFont made = isWindowsOwnFace(family) ? dialogFont() : QFont(family);
    // The upper limit also keeps the product of two heights below within an int.
    int height = font.lfHeight == 0 ? dialogFont().pixelSize()
                                    : std::clamp<int>(std::abs(font.lfHeight), 1, 4096);
    made.setPixelSize(height);
    if (font.lfHeight > 0) {
        // A cell's height: the characters are as much smaller as the cell
        // is higher than them.
        int cell = QFontMetrics(made).height();
        // For example, a requested cell of 20 whose font measures 25 high gives 20 * 20 / 25 = 16
        // pixels.
        made.setPixelSize(std::max(1, height * height / std::max(cell, 1)));
    }
    // Weights from 600 up become bold; 500 stays normal.
    made.setWeight(font.lfWeight >= FW_BOLD - 100 ? QFont::Bold : QFont::Normal);
    made.setItalic(font.lfItalic != 0);
    made.setUnderline(font.lfUnderline != 0);
    made.setStrikeOut(font.lfStrikeOut != 0);
    return made;
}

// The fonts asked for so far: a program asks for the same few again and
// again.
const QFont& cachedFont(const LOGFONTA& font) {
    static std::map<std::string, QFont> fonts;
    // The key is the structure's raw bytes, so bytes after the face name's null count too: a
    // difference there only makes a second entry.
    std::string key(reinterpret_cast<const char*>(&font), sizeof font);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        found = fonts.emplace(key, makeFont(font)).first;
    }
    // Map entries stay in place when others are added, so the reference remains valid.
    return found->second;
}

QString textOf(const char* text, int length) {
    return QString::fromStdString(userInterfaceText(std::string(text, length)));
}

void metrics(const LOGFONTA& font, GdiTextMetrics* out) {
    QFontMetrics measures(cachedFont(font));
    int em = cachedFont(font).pixelSize();
    int height = measures.ascent() + measures.descent();
    *out = GdiTextMetrics{measures.ascent(), measures.descent(), std::max(0, height - em),
                          measures.averageCharWidth(), measures.maxWidth()};
}

int width(const LOGFONTA& font, const char* text, int length) {
    return QFontMetrics(cachedFont(font)).horizontalAdvance(textOf(text, length));
}

// Painted straight into the bitmap's memory; the pixels painted keep the
// surface's form, their top byte 0.
void draw(const GdiPixels& target, int x, int y, const LOGFONTA& font, const char* text, int length,
          COLORREF colour) {
    // Wraps the bitmap's memory without copying it, in rows of width * 4 bytes.
    QImage image(reinterpret_cast<uchar*>(target.pixels), target.width, target.height,
                 static_cast<qsizetype>(target.width) * 4, QImage::Format_RGB32);
    QString shown = textOf(text, length);
    const QFont& used = cachedFont(font);
    QFontMetrics measures(used);
    // Glyphs can reach beyond their advance, so the box gets the widest character's width on both
    // sides.
    int slack = measures.maxWidth();
    QRect box(x - slack, y, measures.horizontalAdvance(shown) + 2 * slack,
              measures.ascent() + measures.descent());
    {
        QPainter painter(&image);
        painter.setFont(used);
        painter.setPen(colourOf(colour));
        // Qt places text by its baseline, while y is the top of the cell.
        painter.drawText(x, y + measures.ascent(), shown);
    }
    // The loop writes to raw memory, so the box must be clipped first; text wholly outside leaves
    // no rows.
    box = box.intersected(QRect(0, 0, target.width, target.height));
    for (int row = box.top(); row <= box.bottom(); ++row) {
        uint32_t* pixel = target.pixels + static_cast<size_t>(row) * target.width + box.left();
        for (int column = 0; column < box.width(); ++column) {
            // Qt stores 0xFF in the top byte of an RGB32 pixel.
            pixel[column] &= 0x00FFFFFF;
        }
    }
}

} // namespace

QFont qtFontOf(const LOGFONTA& font) {
    return cachedFont(font);
}

QColor colourOf(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

void installQtTextBackend() {
    GdiTextBackend backend{metrics, width, draw};
    gdiSetTextBackend(&backend);
}
