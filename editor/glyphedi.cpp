/*
 * Shows a black start window whose progress bar is two plain widgets, a grey track and a white
 * bar_ lying over it. showProgress widens bar_, rewrites the status line and paints at once, so it
 * works from a loop that does not return to the event loop.
 */
#include "editor/glyphedi.h"

#include "editor/editor_look.h"
#include "editor/twips.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {

// In twips, and shared by the constructor and showProgress so that the bar keeps lying exactly on
// its track.
constexpr int trackLeft = 300;
constexpr int trackTop = 3900;
constexpr int trackWidth = 3870;
constexpr int trackHeight = 180;
constexpr int barStartWidth = 60;

QLabel* centredText(QWidget* parent, const QString& text, int top, int height, const QFont& font,
                    const QString& style) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setStyleSheet(style);
    placeInTwips(label, 0, top, 4470, height);
    return label;
}

void colourBackground(QWidget* widget, const QColor& colour) {
    // A plain child widget does not paint its palette's background by itself; without this the
    // track and the bar would be invisible.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

GLYPHEDI::GLYPHEDI() {
    setWindowTitle("少々お待ち下さい");
    sizeWindowInTwips(this, 4560, 6435);
    colourBackground(this, Qt::black);

    QFont bold = editorFont(11);
    bold.setBold(true);
    auto* banner = centredText(this, "ＩＮＩファイル読み込み中", 240, 540, bold,
                               "background-color: #ff0000; color: white;");
    // Draws the red band in by 240 twips on both sides. adjusted moves the edges, so the right one
    // needs a negative amount.
    banner->setGeometry(
        banner->geometry().adjusted(twipsToPixels(240, this), 0, -twipsToPixels(240, this), 0));
    QFont title = editorFont(18);
    title.setBold(true);
    centredText(this, "■ＧＬＹＰＨＥＤ■", 1500, 720, title, "color: white;");
    centredText(this, "座標設定プログラム", 2400, 480, editorFont(12), "color: #d0d0d0;");

    auto* track = new QWidget(this);
    placeInTwips(track, trackLeft, trackTop, trackWidth, trackHeight);
    colourBackground(track, QColor(64, 64, 64));
    // Created after the track, which puts it above the track in the stacking order.
    bar_ = new QWidget(this);
    placeInTwips(bar_, trackLeft, trackTop, barStartWidth, trackHeight);
    colourBackground(bar_, Qt::white);
    status_ = new QLabel(this);
    status_->setStyleSheet("color: white;");
    placeInTwips(status_, trackLeft, trackTop + 300, trackWidth, 300);

    centredText(this, "© GLYPHIX 開発者", 5520, 300, editorFont(8), "color: #a0a0a0;");
    // In the middle of the screen, where the main window will appear.
    move(screen()->availableGeometry().center() - rect().center());
}

void GLYPHEDI::showProgress(int done, int total) {
    // A total of 0 counts as finished, which avoids a division by zero, and the clamp keeps the
    // bar within the track. With 50 of 100 done the width is 60 + 3810 * 0.5 = 1965 twips.
    double part = total > 0 ? std::clamp(static_cast<double>(done) / total, 0.0, 1.0) : 1.0;
    int width = barStartWidth + static_cast<int>((trackWidth - barStartWidth) * part);
    placeInTwips(bar_, trackLeft, trackTop, width, trackHeight);
    status_->setText(QString("■ ZAHYO%1 読み込み中 ■").arg(done));
    // repaint draws now, where update would wait for the event loop. The call after it handles
    // pending window events but holds back keys and mouse, so no input is acted on in the middle
    // of the reading.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// In pixels, unlike the twips the bar is laid out in.
int GLYPHEDI::barWidth() const {
    return bar_->width();
}

QString GLYPHEDI::statusText() const {
    return status_->text();
}
