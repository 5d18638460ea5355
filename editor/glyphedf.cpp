/*
 * Turns one typed character and a chosen font into a shape and offers it for registration. Editing
 * the character or changing the font runs makeShape, which replaces made_ as a whole and ends in
 * showShape, so the preview, the texts and the register button all describe the same result.
 * registerShape passes that result and the name to the callback and closes the window only when no
 * refusal comes back. Until the user types a name of their own, nameFollows_ lets each new
 * character rewrite the name too.
 */
#include "editor/glyphedf.h"

#include "editor/editor_look.h"
#include "editor/font/font_glyph.h"
#include "editor/glyph_fit_view.h"
#include "editor/model/editor_texts.h"
#include "editor/name_field.h"
#include "editor/twips.h"

#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// These lengths are in twips; the window comes out 4500 + 3300 + 300 = 8100 wide and 4200 + 900 =
// 5100 high.
constexpr int previewSide = 4200;
constexpr int column = 4500; // the left edge of the controls beside the preview
constexpr int columnWidth = 3300;

// The character a text holds: the one just typed when there are more (the
// one before the cursor), none for an empty text.
QString oneCharacter(const QString& text, int cursor) {
    // UTF-32 counts a character that QString stores as a surrogate pair as one, so a rare kanji is
    // not cut in half.
    std::u32string all = text.toStdU32String();
    if (all.size() <= 1) {
        return text;
    }
    // The cursor counts QString's own units, so the text is cut before it is converted. With x
    // typed between a and b the text is axb and the cursor 2: the cut gives ax and x is kept. A
    // cursor at 0 has nothing before it, so the first character is taken.
    std::u32string before = text.left(cursor).toStdU32String();
    char32_t typed = before.empty() ? all.front() : before.back();
    return QString::fromUcs4(&typed, 1);
}

// Names only the counts above zero: two small pieces and one island give "省略：小さい独立図形 2、窓空きの中の図形
// 1". With nothing dropped the text is empty, which blanks the red label.
QString droppedText(const GlyphShape& made) {
    QStringList parts;
    auto add = [&](int count, const char* what) {
        if (count > 0) {
            parts << QString("%1 %2").arg(what).arg(count);
        }
    };
    add(made.droppedPieces, "小さい独立図形");
    add(made.droppedWindows, "小さい窓空き");
    add(made.droppedIslands, "窓空きの中の図形");
    add(made.droppedSmall, "点の足りない図形");
    return parts.isEmpty() ? QString() : "省略：" + parts.join("、");
}

} // namespace

GLYPHEDF::GLYPHEDF(Register tryRegister, QWidget* parent)
    : QDialog(parent), tryRegister_(std::move(tryRegister)) {
    setWindowTitle("フォントから作成");
    makeFixedDialog(this);
    sizeWindowInTwips(this, column + columnWidth + 300, previewSide + 900,
                      QSize(column + columnWidth + 150, previewSide + 450));

    preview_ = new GlyphFitView(twipsToPixels(previewSide, this), this);
    preview_->setObjectName("glyphPreview");
    placeAtTwips(preview_, 150, 150);

    placeAtTwips(new QLabel("文字", this), column, 150);
    character_ = new QLineEdit(this);
    character_->setObjectName("character");
    character_->setFont(editorFont(16));
    character_->setAlignment(Qt::AlignCenter);
    placeInTwips(character_, column, 420, 900, 600);
    connect(character_, &QLineEdit::textEdited, this, [this] { characterEdited(); });

    placeAtTwips(new QLabel("フォント", this), column, 1170);
    font_ = new QFontComboBox(this);
    font_->setObjectName("font");
    font_->setFontFilters(QFontComboBox::ScalableFonts);
    // Set before the signal is connected, because makeShape writes to labels and a button that are
    // created further down.
    font_->setCurrentFont(QFont(defaultGlyphFamily(editorFont().family())));
    placeInTwips(font_, column, 1440, columnWidth, 390);
    connect(font_, &QFontComboBox::currentFontChanged, this, [this] { makeShape(); });

    counts_ = new QLabel(this);
    counts_->setObjectName("counts");
    placeInTwips(counts_, column, 2010, columnWidth, 270);
    overlap_ = new QLabel(this);
    overlap_->setObjectName("overlap");
    placeInTwips(overlap_, column, 2310, columnWidth, 270);
    dropped_ = new QLabel(this);
    dropped_->setObjectName("dropped");
    dropped_->setWordWrap(true);
    dropped_->setStyleSheet("color: red;");
    placeInTwips(dropped_, column, 2610, columnWidth, 540);

    placeAtTwips(new QLabel("名前", this), column, 3210);
    name_ = new QLineEdit(this);
    name_->setObjectName("name");
    placeInTwips(name_, column, 3480, 2715, 465);
    limitToNameBytes(name_);
    connect(name_, &QLineEdit::textEdited, this, [this] { nameEdited(); });

    register_ = new QPushButton("登録", this);
    register_->setObjectName("register");
    placeInTwips(register_, column, 4110, 1500, 450);
    register_->setDefault(true);
    auto* cancel = new QPushButton("キャンセル", this);
    placeInTwips(cancel, column + 1800, 4110, 1500, 450);
    connect(register_, &QPushButton::clicked, this, [this] { registerShape(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Needs all the widgets above. With no character typed yet it shows the refusal and disables
    // the register button.
    makeShape();
    character_->setFocus();
}

void GLYPHEDF::characterEdited() {
    QString character = oneCharacter(character_->text(), character_->cursorPosition());
    if (character != character_->text()) {
        // setText does not emit textEdited, so neither this call nor the one on the name field
        // below runs the edit handlers again; nameFollows_ therefore stays as it was.
        character_->setText(character);
    }
    if (nameFollows_) {
        name_->setText(character);
    }
    makeShape();
}

// A name emptied follows the character again.
void GLYPHEDF::nameEdited() {
    // Typing the character itself as the name also resumes the following.
    nameFollows_ = name_->text().isEmpty() || name_->text() == character_->text();
}

void GLYPHEDF::makeShape() {
    // Starts from a fresh result so that no count or outline of the previous character survives a
    // refusal, which fills in only the message.
    made_ = GlyphShape{};
    std::u32string typed = character_->text().toStdU32String();
    if (typed.empty()) {
        made_.refusal = editorText::noCharacter;
    } else {
        FontGlyph glyph = fontGlyph(font_->currentFont().family(), typed.front());
        if (glyph.status == FontGlyph::Found) {
            made_ = makeGlyphShape(glyph.outline);
        } else {
            made_.refusal = editorText::notInFont;
        }
    }
    showShape();
}

void GLYPHEDF::showShape() {
    preview_->show(made_.glyph, made_.shape);
    register_->setEnabled(made_.made);
    dropped_->setText(droppedText(made_));
    if (!made_.made) {
        counts_->setText(QString::fromStdString(made_.refusal));
        overlap_->clear();
        return;
    }
    int windows = 0;
    // An outerNumber of 0 marks a window and the rest are outer figures: three figures with one 0
    // among them show as 2 outer and 1 window.
    for (const Figure& figure : made_.shape.figures) {
        windows += figure.outerNumber == 0 ? 1 : 0;
    }
    int outer = static_cast<int>(made_.shape.figures.size()) - windows;
    counts_->setText(QString("ﾎﾟｲﾝﾄ数 %1　独立図形 %2　窓空き %3")
                         .arg(made_.shape.pointCount())
                         .arg(outer)
                         .arg(windows));
    // The match is a fraction of 1, so 0.9234 is shown as 92.3%. The second percent sign has no
    // digit after it and stays as text.
    overlap_->setText(
        QString("文字との一致 %1%").arg(made_.intersectionOverUnion * 100, 0, 'f', 1));
}

void GLYPHEDF::registerShape() {
    if (!made_.made) {
        return;
    }
    std::string refusal = tryRegister_(name_->text().toStdString(), made_.shape);
    // After a refusal the window stays open with the cursor in the name field, and made_ is kept,
    // so another name can be tried with the same shape.
    if (!refusal.empty()) {
        showEditorMessage(this, refusal);
        name_->setFocus();
        return;
    }
    accept();
}
