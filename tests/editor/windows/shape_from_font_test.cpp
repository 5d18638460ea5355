// The window "フォントから作成" driven as a user drives it: a character typed,
// a font chosen, the shape seen and registered as a new record, a name
// refused with the name rules' message.
#include "editor/font/font_glyph.h"
#include "editor/glyphed.h"
#include "editor/glyphedf.h"
#include "editor/model/editor_texts.h"
#include "tests/editor/edit_shape_print.h"
#include "tests/viewer/ini_fixture.h"
#include "window_test_support.h"

#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Typed one character at a time, as a keyboard with an input method types.
void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    // A QChar is one UTF-16 unit; the characters typed in these tests each fit in one.
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Finds a child by type and object name, so the names given to the window's widgets are what these
// tests depend on.
template <class W> W* part(QWidget* window, const char* name) {
    W* found = window->findChild<W*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void chooseFont(QWidget* window, const char* family) {
    // Qt puts another font in place of a missing one, and the test would then judge the wrong
    // glyphs. The assertion leaves this helper only, not the test that called it.
    ASSERT_TRUE(outlineFamilyInstalled(family)) << family << " is not installed";
    part<QFontComboBox>(window, "font")->setCurrentFont(QFont(family));
}

// The expected shape, made straight from the font without the window, so that a test can tell
// whether the window passes on the same result.
EditShape fontShape(const char* family, char32_t character) {
    return makeGlyphShape(fontGlyph(family, character).outline).shape;
}

class ShapeFromFontWindow : public ::testing::Test {
  protected:
    // The callback uses members declared after the window, so it must not run before the fixture
    // is fully built; here it runs on a click. It records the name and shape even when it goes on
    // to refuse them.
    GLYPHEDF window{[this](const std::string& name, const EditShape& shape) {
                        registered.push_back({name, shape});
                        return refusal;
                    },
                    nullptr};
    std::vector<std::pair<std::string, EditShape>> registered;
    // Empty means the registration is accepted; a test sets a text here to have the window
    // refused.
    std::string refusal;

    QLineEdit* character() { return part<QLineEdit>(&window, "character"); }
    QLineEdit* name() { return part<QLineEdit>(&window, "name"); }
    QPushButton* registerButton() { return part<QPushButton>(&window, "register"); }
    QString counts() { return part<QLabel>(&window, "counts")->text(); }
};

TEST_F(ShapeFromFontWindow, TheShapeFollowsTheCharacterAndTheFont) {
    window.show();
    chooseFont(&window, "DejaVu Sans");
    EXPECT_FALSE(registerButton()->isEnabled());
    EXPECT_EQ(counts(), editorText::noCharacter);

    type(character(), "あ");
    EXPECT_FALSE(registerButton()->isEnabled());
    EXPECT_EQ(counts(), editorText::notInFont);

    // The typed character stays in its field, so changing the font alone must bring the shape.
    chooseFont(&window, "IPAGothic");
    EXPECT_TRUE(registerButton()->isEnabled());
    EXPECT_TRUE(counts().startsWith("ﾎﾟｲﾝﾄ数 ")) << counts().toStdString();
    EXPECT_TRUE(part<QLabel>(&window, "overlap")->text().startsWith("文字との一致 "));

    // A second character takes the first one's place; the name follows it
    // until the user names the shape otherwise.
    type(character(), "い");
    EXPECT_EQ(character()->text(), "い");
    EXPECT_EQ(name()->text(), "い");
    // With the old name selected, the first typed character replaces it instead of being added to
    // it.
    name()->selectAll();
    type(name(), "いの字");
    type(character(), "う");
    EXPECT_EQ(name()->text(), "いの字");

    registerButton()->click();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].first, "いの字");
    // The name was typed while い was shown, yet the shape must be that of う, the character present
    // at the click.
    EXPECT_EQ(registered[0].second, fontShape("IPAGothic", U'う'));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(ShapeFromFontWindow, ARefusedNameIsSaidAndTheWindowStaysOpen) {
    window.show();
    chooseFont(&window, "DejaVu Sans");
    type(character(), "Q");
    // The name has already followed the character to "Q"; without clearing it the field would hold
    // "QQ,1".
    name()->clear();
    type(name(), "Q,1");
    refusal = editorText::commaInName;
    QString message;
    // Set up before the click, because the message box holds up the click until it is answered.
    answerNextMessage(&message);
    registerButton()->click();
    // If no message came, the waiting timer would still hold a pointer to the local `message`; it
    // is removed before that goes out of scope.
    dropPendingAnswers();
    EXPECT_EQ(message, editorText::commaInName);
    EXPECT_TRUE(window.isVisible());
}

class ShapeFromFontInTheEditor : public IniFileTest {};

// From the main window's button to a new record on the grid.
TEST_F(ShapeFromFontInTheEditor, TheShapeIsAppendedAsANewRecordAndChosen) {
    writeIni("[MOJI ZAHYO]\r\nZAHYO1=T,3,1,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
             "0,0,0,0,0,-30,-30,30,-30,0,30\r\n");
    // Declared before the editor, which works on this same book, so the book is destroyed after
    // it.
    RecordBook book;
    book.load();
    GLYPHED editor(book);
    editor.show();
    // The dialog opens inside the click on "fromFont" below, which returns only once it has
    // closed. The timer runs these steps in between.
    answerNextModal([](QWidget* modal) {
        chooseFont(modal, "DejaVu Sans");
        type(modal->findChild<QLineEdit*>("character"), "A");
        modal->findChild<QPushButton*>("register")->click();
    });
    editor.findChild<QPushButton*>("fromFont")->click();
    ASSERT_EQ(book.count(), 2);
    // Records are counted from 0, so 1 is the new one, behind the triangle from the file.
    EXPECT_EQ(book.chosen(), 1);
    EXPECT_EQ(book.record(1).name(), "A");
    EXPECT_EQ(book.shape(), fontShape("DejaVu Sans", U'A'));
    EXPECT_EQ(editor.findChild<QLabel*>("pointCount")->text(),
              QString::number(book.shape().pointCount()));
    book = RecordBook{}; // closing asks nothing
}

} // namespace
