/*
 * Lays out the rules for figures: the point limit beside the current count, a painted diagram of
 * nested figures, blocks of text, and four option buttons that serve only as colour samples.
 * FigureDiagram paints from a fixed table, while textAt and linesAt place the labels. The window
 * changes no shape; the point count it is given is only displayed.
 */
#include "editor/glyphedz.h"

#include "editor/editor_look.h"
#include "editor/twips.h"
#include "viewer/shapes/shape_record.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The diagram: A large with the windows E, F and G in it, B with H in it,
// C and D on their own; rectangles in twips within the diagram.
class FigureDiagram : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        struct Box {
            const char* label;
            int left, top, width, height;
            bool inner;
        };
        // The boxes are filled in this order, so an outer figure must stand before its windows: Ａ
        // drawn after Ｅ would cover it with grey.
        const Box boxes[] = {
            {"Ａ", 60, 60, 1980, 1560, false},  {"Ｅ", 300, 600, 450, 450, true},
            {"Ｆ", 900, 600, 450, 450, true},   {"Ｇ", 1500, 600, 450, 450, true},
            {"Ｂ", 2160, 60, 900, 1080, false}, {"Ｈ", 2400, 480, 450, 450, true},
            {"Ｃ", 3180, 60, 540, 480, false},  {"Ｄ", 3180, 660, 540, 480, false},
        };
        painter.setFont(editorFont());
        for (const Box& box : boxes) {
            QRect r = twipsRect(this, box.left, box.top, box.width, box.height);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(box.inner ? QColor(Qt::white) : QColor(224, 224, 224));
            painter.drawRect(r);
            // Outer figures are labelled at their top left, windows in the middle.
            int flags = box.inner ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
            // The inset keeps the letter off the box's outline.
            painter.drawText(r.adjusted(4, 3, -2, -2), flags, box.label);
        }
    }
};

QLabel* textAt(QWidget* parent, const char* text, int left, int top) {
    auto* label = new QLabel(text, parent);
    placeAtTwips(label, left, top);
    return label;
}

// Lines of text one under the other, `spacing` twips apart.
template <size_t count>
void linesAt(QWidget* parent, const char* const (&lines)[count], int left, int top, int spacing) {
    // The array comes by reference, so its length is deduced and a line can be added without
    // changing a count. With top 600 and spacing 300 the third line lands at 1200.
    for (size_t i = 0; i < count; ++i) {
        textAt(parent, lines[i], left, top + spacing * static_cast<int>(i));
    }
}

QString limitText(int pointCount) {
    // The limit is read from the constant, so this text follows a change of its value.
    return QString("%1 まで（この図形は %2）").arg(shapeRecordMaxPoints).arg(pointCount);
}

} // namespace

GLYPHEDZ::GLYPHEDZ(int pointCount, QWidget* parent) : QDialog(parent) {
    setWindowTitle("制限");
    makeFixedDialog(this);
    sizeWindowInTwips(this, 9600, 6315);

    QLabel* heading = textAt(this, "文字＆図形の画数（ポイント数）は", 120, 120);
    auto* limit = new QLabel(limitText(pointCount), this);
    limit->adjustSize();
    // The heading's width depends on the font, so the limit is placed from the heading's finished
    // geometry, 120 twips beyond its right edge, and not at a fixed column.
    limit->move(heading->geometry().right() + twipsToPixels(120, this), heading->y());
    auto* okButton = new QPushButton("ＯＫ", this);
    placeInTwips(okButton, 7920, 60, 1440, 420);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* diagram = new FigureDiagram(this);
    placeInTwips(diagram, 120, 540, 3780, 1680);
    // The rule for inner figures is 13 less the outer ones: one outer figure leaves 12, four leave
    // 9.
    const char* const besideDiagram[] = {
        "Ａ，Ｂ，Ｃ，Ｄ等の独立図形は４つまで",
        "Ｅ～  等の内側の図形は（１３－独立図形の数）まで",
        "※内側の図形はどれか一つの中でも良く及び",
        "他の独立図形の中に分散していても良い",
        "（ようは最大１２までの制限内の事）",
    };
    linesAt(this, besideDiagram, 4080, 600, 300);
    const char* const underDiagram[] = {
        "上記の図形のＡの部分の中にＥとＦとＧの窓空き図形及び",
        "Ａとは独立したＢの図形とその中のＨの窓空き及び、Ｃ，Ｄの独立図形",
        "上記の形式を想定しています！",
    };
    linesAt(this, underDiagram, 120, 2340, 270);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    placeInTwips(divider, 60, 3240, 9360, 60);

    const char* addNames[] = {"追加（１）", "追加（２）", "追加（３）", "追加（４）"};
    // n is the number of the outer figure, from 1, and also picks the colour; the name array
    // counts from 0. The fourth button lands at 3420 + 315 * 3 = 4365.
    for (int n = 1; n <= 4; ++n) {
        auto* button = new QRadioButton(addNames[n - 1], this);
        placeInTwips(button, 240, 3420 + 315 * (n - 1), 1530, 285);
        paintAddButton(button, n);
        // With no mouse events and no focus the sample can be neither clicked nor reached by key,
        // yet it stays enabled and so is not drawn as a disabled button.
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        button->setFocusPolicy(Qt::NoFocus);
    }
    const char* const besideButtons[] = {
        "ポイントを追加する場合、どの図形かを選択する",
        "左記の追加（１）～（４）が独立図形の１～４を示す",
        "グリッドに表示される色は左記の色となります",
        "及び、内側の図形は左記の色の輝度を落とした色です",
        "※独立図形はお互いに重なってはなりません！",
        "※内側の図形同士及びその外側の独立図形と重なってはなりません！",
    };
    linesAt(this, besideButtons, 2040, 3420, 270);
    textAt(this, "■上記の想定外の図形の重なり等の指定がされた場合、正常に描画出来ません！■", 120,
           5160);
}
