// The records as the editor reads, registers, deletes and saves them, seen
// through the file and through the viewer's own readers.
#include "editor/model/record_book.h"

#include "platform/text/cp932.h"
#include "tests/editor/edit_shape_print.h"
#include "tests/platform/profile/child_process.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/render/scene.h"
#include "viewer/shapes/builtin_shapes.h"
#include "viewer/shapes/shapes.h"

#include <csignal>
#include <set>
#include <sys/wait.h>

namespace {

// Tests write an ini file, load a record book from it, work on the book, and check the result in
// the book, in the file or through the viewer's loaders. The text builders give each record its
// own name and x coordinates, so a lost or shifted record shows. The book chooses records by an
// index from 0, while the keys in the file count from 1. A book must be loaded before it is used,
// and its changes reach the file with a save.
std::string triangleRecord(const std::string& name, int shift) {
    std::string text = name + ",3,1,1,0,0,0,1,1,3";
    // One contour pair (1,3) stands above; twelve zero pairs fill the list to 13. Name, point
    // count, six header numbers and 26 contour numbers make the 34 fields that precede the
    // coordinates.
    for (int i = 0; i < 12; ++i) {
        text += ",0,0";
    }
    // The shift moves x only, so point 1 tells which record this was: shift 4 gives -26,-30,
    // 34,-30 and 4,30.
    return text + "," + std::to_string(-30 + shift) + ",-30," + std::to_string(30 + shift) +
           ",-30," + std::to_string(shift) + ",30";
}

// A file of `count` triangles T1, T2, ... after a viewer section that must
// stay byte for byte as it is.
const std::string viewerSection = "; my settings\r\n[GLYPHIX]\r\nOPTIONA1 = 2\r\nSIZE=12\r\n\r\n";

// `extra` follows the last record directly, so its lines still belong to the records' section
// until it opens another one.
std::string recordsFile(int count, const std::string& extra = "") {
    std::string text = viewerSection + "[MOJI ZAHYO]\r\n";
    for (int k = 1; k <= count; ++k) {
        text +=
            "ZAHYO" + std::to_string(k) + "=" + triangleRecord("T" + std::to_string(k), k) + "\r\n";
    }
    return text + extra;
}

class RecordBookTest : public IniFileTest {
  protected:
    std::string value(int number) {
        char buffer[1024];
        // The default "(none)" keeps a missing key apart from a key with an empty value, which
        // reads as "".
        GetPrivateProfileStringA("MOJI ZAHYO", ("ZAHYO" + std::to_string(number)).c_str(), "(none)",
                                 buffer, sizeof buffer, "glyphix.ini");
        return buffer;
    }

    RecordBook book;
};

// Success means both a change and an empty message; a refusal prints its reason here.
void expectDone(const EditOutcome& outcome) {
    EXPECT_TRUE(outcome.changed) << outcome.message;
    EXPECT_EQ(outcome.message, "");
}

TEST_F(RecordBookTest, WithoutAFileTheBuiltinSetIsReadAndTheFirstSaveWritesIt) {
    book.load();
    ASSERT_EQ(book.count(), builtinShapeCount);
    EXPECT_EQ(book.chosen(), 0);
    EXPECT_EQ(cp932ToUtf8(book.record(27).name()), "△");
    EXPECT_FALSE(book.hasUnsavedChanges());
    expectDone(book.save());
    for (int k = 1; k <= builtinShapeCount; ++k) {
        // The array counts from 0 and the keys from 1, hence k - 1.
        EXPECT_EQ(value(k), builtinShapeRecords[k - 1]) << k;
    }
    EXPECT_EQ(value(builtinShapeCount + 1), "(none)");
}

TEST_F(RecordBookTest, RegisteringAppendsTheGridsShapeAndKeepsItsSource) {
    writeIni(recordsFile(5));
    book.load();
    book.choose(1);
    // Point 3 of T2 stands at (2, 30) before this move.
    expectDone(book.edit([](EditShape& s) { return movePoint(s, 3, {2, 40}); }));
    expectDone(book.registerShape("新しい"));
    EXPECT_EQ(book.count(), 6);
    EXPECT_EQ(book.chosen(), 5);
    EXPECT_EQ(book.shape().figures[0].points[2], (GridPoint{2, 40}));
    expectDone(book.save());

    // The edit went into the new record alone: T2 is saved with its third point still at (2, 30).
    EXPECT_EQ(value(2), triangleRecord("T2", 2));
    std::string written = value(6);
    // The second byte of a code page 932 character is 0x40 or more, so the first comma byte really
    // ends the name.
    EXPECT_EQ(cp932ToUtf8(written.substr(0, written.find(','))), "新しい");
    ShapeRecord record;
    parseShapeRecord(written.c_str(), static_cast<int>(written.size()), &record);
    EXPECT_EQ(record.fieldCount, 34 + 2 * 3);
    EXPECT_EQ(record.x[3], 2);
    EXPECT_EQ(record.y[3], 40);
    EXPECT_EQ(readIni().substr(0, viewerSection.size()), viewerSection);
}

TEST_F(RecordBookTest, SavedRecordsAreWhatTheViewerReads) {
    writeIni(recordsFile(2));
    book.load();
    // The triangle holds points 1 to 3, so the new line starts as point 4 and the next two calls
    // continue from 4 and 5.
    expectDone(book.edit([](EditShape& s) { return startLine(s, 2, {60, 0}); }));
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 2, 4, {90, 0}); }));
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 2, 5, {75, 30}); }));
    expectDone(book.registerShape("ＡＢ"));
    expectDone(book.save());

    readShapeCatalog();
    ASSERT_EQ(shapeCatalog.catalogCount, 3);
    EXPECT_STREQ(shapeCatalog.catalogNames[3], "\x82\x60\x82\x61");
    // One slot that shows catalogue entry 3 makes the loader put the new record into scene index
    // 1.
    settings.slotCount = 1;
    settings.slotShape[1] = 3;
    loadSlotShapes();
    ShapeRecord expected = book.shape().toRecord();
    ASSERT_EQ(scene.pointCount[1], 6);
    // Header numbers are indexed from 0, points from 1.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(scene.shapeHeader[1][i], expected.header[i]) << i;
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(scene.outlineX[1][k], expected.x[k]) << k;
        EXPECT_EQ(scene.outlineY[1][k], expected.y[k]) << k;
    }
}

TEST_F(RecordBookTest, DeletingRecord3Of5LeavesExactlyFourWithoutGaps) {
    // The uneven blanks are deliberate: a save that reformatted the other section would fail the
    // comparison at the end.
    const std::string after = "\r\n; the next section stays as it is\r\n[OTHER]\r\n X = 1 \r\n";
    // ZAHYO6 is missing, which ends the list: ZAHYO7 does not count as a record and its key is
    // gone after the save, while NOTE, which is no record key, stays.
    writeIni(recordsFile(5, "ZAHYO7=" + triangleRecord("dead", 7) + "\r\nNOTE=kept\r\n" + after));
    book.load();
    book.choose(2);
    expectDone(book.deleteChosen());
    // The index stays at 2, which now means T4, the record that moved up.
    EXPECT_EQ(book.chosen(), 2);
    expectDone(book.save());
    EXPECT_EQ(keysOf("MOJI ZAHYO"),
              (std::vector<std::string>{"ZAHYO1", "ZAHYO2", "ZAHYO3", "ZAHYO4", "NOTE"}));
    EXPECT_EQ(value(3), triangleRecord("T4", 4));
    EXPECT_EQ(value(4), triangleRecord("T5", 5));
    readShapeCatalog();
    EXPECT_EQ(shapeCatalog.catalogCount, 4);
    std::string text = readIni();
    EXPECT_EQ(text.substr(0, viewerSection.size()), viewerSection);
    EXPECT_EQ(text.substr(text.size() - after.size()), after);
}

TEST_F(RecordBookTest, TheLastRecordCannotBeDeleted) {
    writeIni(recordsFile(1));
    book.load();
    EditOutcome outcome = book.deleteChosen();
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.message, "全て削除する事は出来ません");
    EXPECT_EQ(book.count(), 1);
}

TEST_F(RecordBookTest, NinetyNineRecordsAndNoMore) {
    writeIni(recordsFile(98));
    book.load();
    expectDone(book.registerShape("99"));
    // The name "100" is valid by itself, so the refusal comes from the count alone.
    EditOutcome outcome = book.registerShape("100");
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.message, "登録文字＆図形の最大数は９９です");
    expectDone(book.save());
    EXPECT_EQ(value(100), "(none)");
    readShapeCatalog();
    EXPECT_EQ(shapeCatalog.catalogCount, 99);
}

TEST_F(RecordBookTest, AFileOfMoreThan99RecordsIsNotSavedUntilItHas99) {
    writeIni(recordsFile(101));
    book.load();
    EXPECT_EQ(book.count(), 101);
    // Loading takes all 101 records; the limit is applied on saving, so nothing is cut off
    // silently.
    EXPECT_EQ(book.save().message, "登録文字＆図形の最大数は９９です");
    book.choose(0);
    expectDone(book.deleteChosen());
    // Index 0 holds T2 once T1 is gone, so the two deletions leave 99 records, with T3 as the
    // first.
    expectDone(book.deleteChosen());
    expectDone(book.save());
    EXPECT_EQ(value(1), triangleRecord("T3", 3));
    EXPECT_EQ(value(100), "(none)");
}

TEST_F(RecordBookTest, ABadNameIsRefusedAndNothingChanges) {
    writeIni(recordsFile(2));
    book.load();
    // In turn: empty, a leading blank, a comma, a line break, the list's end mark, a character
    // outside code page 932, and ten bytes where nine are allowed.
    for (const char* name : {"", " x", "x,y", "a\nb", "ZAHYO-END", "€", "ABCDEFGHIJ"}) {
        EditOutcome outcome = book.registerShape(name);
        EXPECT_FALSE(outcome.changed) << name;
        EXPECT_NE(outcome.message, "") << name;
    }
    EXPECT_EQ(book.count(), 2);
    EXPECT_FALSE(book.hasUnsavedChanges());
}

TEST_F(RecordBookTest, AnUnfinishedLineIsNeitherRegisteredNorSaved) {
    writeIni(recordsFile(2));
    const std::string before = readIni();
    book.load();
    book.choose(1);
    // A line of one point is accepted as an edit, since every figure begins that way; only
    // registering and saving demand a finished face.
    expectDone(book.edit([](EditShape& s) { return startLine(s, 2, {80, 80}); }));
    EXPECT_EQ(book.registerShape("X").message, "面の構成されない座標があります（３ポイント以下）");
    // With another record chosen, the save must still find the unfinished line in record 1, and it
    // moves the choice there.
    book.choose(0);
    EXPECT_EQ(book.save().message, "面の構成されない座標があります（３ポイント以下）");
    EXPECT_EQ(book.chosen(), 1); // shown where it is
    EXPECT_EQ(readIni(), before);
}

TEST_F(RecordBookTest, RecordsOutsideTheModelAreKeptAsTheyStand) {
    writeIni(viewerSection + "[MOJI ZAHYO]\r\nZAHYO1=" + triangleRecord("T1", 0) +
             "\r\nZAHYO2=odd,2,1,1\r\nZAHYO3=\r\nZAHYO4=" + triangleRecord("T4", 0) + "\r\n");
    book.load();
    // The short record and the empty one both count: an empty value does not end the list as a
    // missing key does.
    ASSERT_EQ(book.count(), 4);
    book.choose(1);
    EXPECT_FALSE(book.chosenEditable());
    EXPECT_EQ(book.edit([](EditShape& s) {
                      return startLine(s, 1, {0, 0});
                  })
                  .message,
              "この図形は形式外のため編集出来ません");
    // Changing the first record makes the save write the list anew, and the two odd records must
    // come through it with their text unchanged.
    book.choose(0);
    expectDone(book.edit([](EditShape& s) { return movePoint(s, 3, {0, 35}); }));
    expectDone(book.save());
    EXPECT_EQ(value(2), "odd,2,1,1");
    EXPECT_EQ(value(3), "");
    EXPECT_EQ(value(4), triangleRecord("T4", 0));
}

TEST_F(RecordBookTest, AFileWhoseListIsEmptyStartsANewShape) {
    // The end mark as the first value gives a list without records, yet the book still offers a
    // shape to draw on.
    writeIni("[MOJI ZAHYO]\r\nZAHYO1=ZAHYO-END\r\n");
    book.load();
    EXPECT_EQ(book.count(), 0);
    EXPECT_TRUE(book.chosenEditable());
    expectDone(book.edit([](EditShape& s) { return startLine(s, 1, {0, 30}); }));
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 1, 1, {-30, -30}); }));
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 1, 2, {30, -30}); }));
    expectDone(book.registerShape("△"));
    expectDone(book.save());
    // The zero just before 30 is the x of the first point; the 24 before it are the twelve empty
    // contour pairs.
    EXPECT_EQ(value(1),
              "\x81\xa2,3,1,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,30,-30,"
              "-30,30,-30");
}

TEST_F(RecordBookTest, UndoAndRedoOfEditsRegisteringAndDeleting) {
    writeIni(recordsFile(3));
    book.load();
    const EditShape original = book.shape();
    expectDone(book.edit([](EditShape& s) { return movePoint(s, 1, {-35, -35}); }));
    const EditShape moved = book.shape();
    EXPECT_TRUE(book.hasUnsavedChanges());
    ASSERT_TRUE(book.undo());
    EXPECT_EQ(book.shape(), original);
    // Undoing back to the loaded state counts as having nothing to save.
    EXPECT_FALSE(book.hasUnsavedChanges());
    ASSERT_TRUE(book.redo());
    EXPECT_EQ(book.shape(), moved);

    // Registering takes the edit out of the first record and into the new fourth one, which the
    // second undo below has to reverse.
    expectDone(book.registerShape("R"));
    book.choose(1);
    expectDone(book.deleteChosen());
    // Choosing a record is no step of its own: the first undo takes back the deletion, not the
    // choice before it.
    ASSERT_TRUE(book.undo()); // the deletion
    EXPECT_EQ(book.count(), 4);
    EXPECT_EQ(book.chosen(), 1);
    ASSERT_TRUE(book.undo()); // the registration: the edit is back in record 1
    EXPECT_EQ(book.count(), 3);
    EXPECT_EQ(book.chosen(), 0);
    EXPECT_EQ(book.shape(), moved);
    // Two steps were undone, so at most two redos can succeed and the chain must fail by the
    // third.
    EXPECT_FALSE(book.redo() && book.redo() && book.redo());
}

// A writer killed at any moment of a save leaves the file with the old
// records or the new ones, never a mixture, and the viewer's section as it
// was.
TEST_F(RecordBookTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecords) {
    writeIni(recordsFile(99));
    for (int round = 0; round < 20; ++round) {
        pid_t writer = startChild([] {
            RecordBook book;
            book.load();
            // The loop has no end: the child saves again and again until the signal stops it.
            for (int pass = 0;; ++pass) {
                // Every record's point 1 takes the pass's place: all of one
                // save's records agree.
                for (int k = 0; k < book.count(); ++k) {
                    book.choose(k);
                    book.edit([&](EditShape& s) {
                        // Point 1 runs from (-30, -30) to (-36, -36) and starts over. The original
                        // records have x from -29 to 69 there, so old and new values cannot be
                        // confused.
                        return movePoint(s, 1, {-30 - pass % 7, -30 - pass % 7});
                    });
                }
                book.save();
            }
            return true;
        });
        // The delay grows from 20 to 153 milliseconds over the rounds, so that the kill falls on
        // different moments of loading, editing and saving.
        usleep(20000 + 7000 * round);
        kill(writer, SIGKILL);
        // The child must have ended before the file is read, or the check could race with a last
        // write.
        waitpid(writer, nullptr, 0);

        std::string text = readIni();
        ASSERT_EQ(text.substr(0, viewerSection.size()), viewerSection) << round;
        bool asBefore = true;
        std::set<int32_t> firstX;
        for (int k = 1; k <= 99; ++k) {
            std::string record = value(k);
            ShapeRecord parsed;
            // A record cut off in the middle would fail to parse or to fit the model.
            ASSERT_TRUE(parseShapeRecord(record.c_str(), static_cast<int>(record.size()), &parsed));
            ASSERT_TRUE(shapeFitsModel(parsed)) << round << " " << k;
            asBefore = asBefore && parsed.x[1] == -30 + k;
            firstX.insert(parsed.x[1]);
        }
        EXPECT_EQ(value(100), "(none)");
        // Either all 99 records have their original x, or all share the x of one pass; a mixture
        // meets neither condition. Later rounds start from the file the earlier ones left, so once
        // a save has completed only the second condition can hold.
        EXPECT_TRUE(asBefore || firstX.size() == 1) << "round " << round;
    }
}

} // namespace
