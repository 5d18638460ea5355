// The window "フォントから作成" driven as a user drives it: a character typed,
// a font chosen, the shape seen and registered as a new record, a name
// refused with the name rules' message.
#include "editor/font/font_glyph.h"
#include "editor/glyphed.h"
#include "editor/glyphedf.h"
#include "editor/model/editor_texts.h"
#include "editor/outline/glyph_shape.h"
#include "tests/editor/edit_shape_print.h"
#include "tests/viewer/ini_fixture.h"
#include "window_test_support.h"

#include "platform/user/dialog_units.h"

namespace {

// The expected side of the comparisons: the glyph's outline goes straight through makeGlyphShape
// with no window in between. A match therefore shows that the window hands on the shape of the
// right font and character, not that the conversion itself is correct.
EditShape fontShape(const char* family, char32_t character) {
    return makeGlyphShape(fontGlyph(family, character).outline).shape;
}

class ShapeFromFontWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        userSetScreenDpi(96);
        registerEditorForTests();
        // A fatal failure here makes gtest skip the test body, so a machine without the fonts
        // stops at this line rather than in the middle of a scripted window.
        ASSERT_TRUE(outlineFamilyInstalled("DejaVu Sans"));
        ASSERT_TRUE(outlineFamilyInstalled("IPAGothic"));
    }
    // The queued answers and the box hook are globals that outlive a test, and an answer left over
    // would still point to a string local to the test body.
    void TearDown() override { forgetBoxAnswers(); }

    bool run() {
        // The callback notes the name and shape before it returns the refusal, so a refused
        // attempt is in `registered` as well. With `refusal` left empty, the registration goes
        // through.
        return runShapeFromFont(nullptr, [this](const std::string& name, const EditShape& shape) {
            registered.push_back({name, shape});
            return refusal;
        });
    }

    static bool enabled(HWND window, int id) { return IsWindowEnabled(GetDlgItem(window, id)); }

    std::vector<std::pair<std::string, EditShape>> registered;
    std::string refusal;
};

TEST_F(ShapeFromFontWindow, TheShapeFollowsTheCharacterAndTheFont) {
    using namespace glyphedfId;
    // The steps are queued before run(), which does not return until the window closes. One step
    // runs per timer tick, so each one looks at the result of what the step before it did.
    scriptWindow(glyphedfClassName,
                 {
                     [](HWND w) {
                         EXPECT_EQ(GetFocus(), GetDlgItem(w, character));
                         chooseEntry(w, font, "DejaVu Sans");
                     },
                     [](HWND w) {
                         EXPECT_FALSE(enabled(w, IDOK));
                         EXPECT_EQ(textOf(w, counts), editorText::noCharacter);
                         typeInto(w, character, "あ");
                     },
                     [](HWND w) {
                         // DejaVu Sans has no あ, so OK stays disabled. The character stays in the
                         // field, and choosing IPAGothic alone is enough for the next step to find
                         // a shape.
                         EXPECT_FALSE(enabled(w, IDOK));
                         EXPECT_EQ(textOf(w, counts), editorText::notInFont);
                         chooseEntry(w, font, "IPAGothic");
                     },
                     [](HWND w) {
                         EXPECT_TRUE(enabled(w, IDOK));
                         // rfind with position 0 can match only at the start, so this tests the
                         // prefix and leaves the number after it open.
                         EXPECT_EQ(textOf(w, counts).rfind("ﾎﾟｲﾝﾄ数 ", 0), 0u) << textOf(w, counts);
                         EXPECT_EQ(textOf(w, overlap).rfind("文字との一致 ", 0), 0u);
                         // A second character takes the first one's place.
                         typeInto(w, character, "あい");
                     },
                     [](HWND w) {
                         EXPECT_EQ(textOf(w, character), "い");
                         // The name follows the character until the user names
                         // the shape otherwise.
                         EXPECT_EQ(textOf(w, name), "い");
                         typeInto(w, name, "いの字");
                     },
                     [](HWND w) { typeInto(w, character, "いう"); },
                     [](HWND w) {
                         // The field again keeps only the newly typed character, う, but the name
                         // no longer follows because the step before last typed one of its own.
                         EXPECT_EQ(textOf(w, character), "う");
                         EXPECT_EQ(textOf(w, name), "いの字");
                         clickButton(w, IDOK);
                     },
                 });
    EXPECT_TRUE(run());
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].first, "いの字");
    // The shape belongs to う, the character in the field when OK was clicked, although the name
    // still speaks of い.
    EXPECT_EQ(registered[0].second, fontShape("IPAGothic", U'う'));
}

TEST_F(ShapeFromFontWindow, ARefusedNameIsSaidAndTheWindowStaysOpen) {
    using namespace glyphedfId;
    // The callback returns this message whatever name it is given, so the test covers how the
    // window handles a refusal and not the name rules themselves.
    refusal = editorText::commaInName;
    std::string message;
    scriptWindow(glyphedfClassName, {
                                        [](HWND w) { chooseEntry(w, font, "DejaVu Sans"); },
                                        [](HWND w) { typeInto(w, character, "Q"); },
                                        [](HWND w) { typeInto(w, name, "Q,1"); },
                                        [&message](HWND w) {
                                            // The answer has to be queued before the click, since
                                            // the click is what brings up the box. `message` is
                                            // filled through the reference while run() is still
                                            // going on.
                                            answerNextBox(&message);
                                            clickButton(w, IDOK);
                                        },
                                        [](HWND w) {
                                            // By this tick the box has been answered. Cancelling
                                            // is what ends run() here, as the refused OK left the
                                            // window open.
                                            EXPECT_TRUE(IsWindowVisible(w));
                                            EXPECT_EQ(GetFocus(), GetDlgItem(w, name));
                                            clickButton(w, IDCANCEL);
                                        },
                                    });
    EXPECT_FALSE(run());
    EXPECT_EQ(message, editorText::commaInName);
    // The single entry is the refused attempt, and cancelling adds no other.
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].first, "Q,1");
}

// Here a RecordBook loaded from an ini file receives the shape, where the other fixture has a
// callback that only takes notes.
class ShapeFromFontInTheEditor : public IniFileTest {};

// From the main window's button to a new record on the grid.
TEST_F(ShapeFromFontInTheEditor, TheShapeIsAppendedAsANewRecordAndChosen) {
    userSetScreenDpi(96);
    registerEditorForTests();
    // The file has to be written before book.load() reads it. It holds one record, so the appended
    // one is expected at index 1 and the count at 2.
    writeIni("[MOJI ZAHYO]\r\nZAHYO1=T,3,1,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
             "0,0,0,0,0,-30,-30,30,-30,0,30\r\n");
    RecordBook book;
    book.load();
    HWND editor = createGlyphedWindow(GetModuleHandleA(nullptr), book);
    ShowWindow(editor, SW_SHOWNORMAL);
    // Scripted ahead of the button click, because the window opened by that click runs its own
    // loop until it closes.
    scriptWindow(glyphedfClassName,
                 {
                     [](HWND w) { chooseEntry(w, glyphedfId::font, "DejaVu Sans"); },
                     [](HWND w) { typeInto(w, glyphedfId::character, "A"); },
                     [](HWND w) { clickButton(w, IDOK); },
                 });
    clickButton(editor, glyphedId::fromFont);
    pumpQueue();
    ASSERT_EQ(book.count(), 2);
    EXPECT_EQ(book.chosen(), 1);
    EXPECT_EQ(book.record(1).name(), "A");
    EXPECT_EQ(book.shape(), fontShape("DejaVu Sans", U'A'));
    EXPECT_EQ(textOf(editor, glyphedId::pointCount), std::to_string(book.shape().pointCount()));
    std::string question;
    // The answer must be in place before WM_CLOSE. SendMessageA returns only once the window has
    // handled the message, so IsWindow can be asked straight afterwards.
    answerNextBox(&question, IDYES);
    SendMessageA(editor, WM_CLOSE, 0, 0);
    // This fixture does not share the TearDown above, so the hook and any unused answer pointing
    // to `question` are dropped by hand.
    forgetBoxAnswers();
    EXPECT_FALSE(IsWindow(editor));
}

} // namespace
