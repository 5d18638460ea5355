// The main window's run-time texts: the counter, the red mark, the hint
// under the grid and the shape list's entries, as the records change.
#include "editor/model/main_window_texts.h"

#include "record_values.h"
#include "tests/viewer/ini_fixture.h"

namespace {

class MainWindowTextsTest : public IniFileTest {
  protected:
    // The texts are worked out from the book's present state at each call, so an expectation sees
    // whatever the steps before it did. Move is the mode meant where a test names none.
    MainWindowTexts texts(HintMode mode = HintMode::Move) const {
        return mainWindowTexts(book, mode);
    }

    RecordBook book;
};

TEST_F(MainWindowTextsTest, TheCounterWithoutARecordAndTheWordOfASave) {
    // A terminator as the first record gives a list of no records, which is not the same as a
    // missing list: the counter shows a dash and a total of 0.
    writeIni("[MOJI ZAHYO]\r\nZAHYO1=ZAHYO-END\r\n");
    book.load();
    EXPECT_EQ(texts().recordNumber, "－");
    EXPECT_EQ(texts().recordTotal, "/ 0");
    EXPECT_EQ(texts(HintMode::Add).hint, "クリック：新規の線　ドラッグ：追加");
    book.edit([](EditShape& s) { return startLine(s, 1, {0, 30}); });
    EXPECT_EQ(texts().mark, "未登録");
    // With these two the line has three points and closes a face; a shape with a shorter line is
    // refused by registerShape.
    book.edit([](EditShape& s) { return addPointAfter(s, 1, 1, {-30, -30}); });
    book.edit([](EditShape& s) { return addPointAfter(s, 1, 2, {30, -30}); });
    book.registerShape("T");
    EXPECT_EQ(texts().recordNumber, "1");
    EXPECT_EQ(texts().recordTotal, "/ 1");
    EXPECT_EQ(texts().mark, "未保存");

    book.save();
    EXPECT_EQ(texts().mark, "");
    EXPECT_EQ(texts().hint, "設定を保存しました");
    book.choose(0); // looking is no change
    EXPECT_EQ(texts().hint, "設定を保存しました");
    book.edit([](EditShape& s) { return movePoint(s, 1, {0, 35}); });
    EXPECT_EQ(texts().hint, "ドラッグで移動　矢印キーで微調整");
    book.undo(); // the records are as saved again, but the word stays gone
    EXPECT_EQ(texts().mark, "");
    EXPECT_EQ(texts().hint, "ドラッグで移動　矢印キーで微調整");
}

TEST_F(MainWindowTextsTest, ARecordTheViewerCannotDrawIsMarkedAndSaysWhy) {
    // Two kinds of bad record: the first is well formed but exceeds the viewer's limits, with an
    // 11-byte name and 50 points; the second breaks off after its point count. They get different
    // marks, because a save leaves the first out and keeps the second.
    writeIni("[MOJI ZAHYO]\r\nZAHYO1=" + lineRecord("LONGNAME123", 50, 1) + "\r\nZAHYO2=odd,2\r\n");
    book.load();
    EXPECT_EQ(shapeListEntry(book.record(0)), "LONGNAME123［名前 11 バイト・50 ポイント］");
    EXPECT_EQ(texts().mark, "書き込めない記録");
    EXPECT_EQ(texts().gridNotice, "名前 11 バイト・50 ポイント：ビューアが扱えない記録です。"
                                  "保存の時には書き込まれません。");
    book.choose(1);
    EXPECT_EQ(shapeListEntry(book.record(1)), "odd［2 ポイント］");
    EXPECT_EQ(texts().mark, "形式外の記録");
    EXPECT_EQ(texts().gridNotice,
              "2 ポイント：形式外の記録です。編集は出来ず、そのまま保存されます。");
}

} // namespace
