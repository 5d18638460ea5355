// The records as the editor reads, registers, deletes and saves them, seen
// through the file and through the viewer's own readers.
#include "editor/model/record_book.h"

#include "platform/text/cp932.h"
#include "record_values.h"
#include "tests/editor/edit_shape_print.h"
#include "tests/platform/profile/child_process.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/render/scene.h"
#include "viewer/shapes/builtin_shapes.h"
#include "viewer/shapes/shapes.h"

#include <csignal>
#include <cstdio>
#include <set>
#include <sys/wait.h>

namespace {

// One triangle in the file's form: the name, nine numbers and twelve pairs of zeros make 34
// fields, then come x and y of three points. `shift` moves the triangle sideways, so that records
// can be told apart by value: 2 gives (-28,-30), (32,-30), (2,30).
std::string triangleRecord(const std::string& name, int shift) {
    std::string text = name + ",3,1,1,0,0,0,1,1,3";
    for (int i = 0; i < 12; ++i) {
        text += ",0,0";
    }
    return text + "," + std::to_string(-30 + shift) + ",-30," + std::to_string(30 + shift) +
           ",-30," + std::to_string(shift) + ",30";
}

// A file of `count` triangles T1, T2, ... after a viewer section that must
// stay byte for byte as it is.
const std::string viewerSection = "; my settings\r\n[GLYPHIX]\r\nOPTIONA1 = 2\r\nSIZE=12\r\n\r\n";

// Record k is named Tk and shifted by k, so its point 1 stands at x = -30 + k. `extra` follows the
// last record directly and belongs to the records' section until it opens another.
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
    // Reads record `number`, counted from 1, through the profile call rather than through the
    // book. The default "(none)" tells a missing key from a key with an empty value, which gives
    // "".
    std::string value(int number) {
        char buffer[1024];
        GetPrivateProfileStringA("MOJI ZAHYO", ("ZAHYO" + std::to_string(number)).c_str(), "(none)",
                                 buffer, sizeof buffer, "glyphix.ini");
        return buffer;
    }

    // Nothing is read until a test calls load(), so each test can put its file in place first.
    RecordBook book;
};

// A step that succeeded has changed something and has nothing to say; a refused one carries its
// reason in the message, printed here when the first check fails.
void expectDone(const EditOutcome& outcome) {
    EXPECT_TRUE(outcome.changed) << outcome.message;
    EXPECT_EQ(outcome.message, "");
}

TEST_F(RecordBookTest, WithoutAFileTheBuiltinSetIsReadAndTheFirstSaveWritesIt) {
    book.load();
    // Fatal, since record(27) below needs a list that long.
    ASSERT_EQ(book.count(), builtinShapeCount);
    EXPECT_EQ(book.chosen(), 0);
    // Names are held in code page 932 as in the file, so one outside ASCII is converted before it
    // is compared.
    EXPECT_EQ(cp932ToUtf8(book.record(27).name()), "△");
    EXPECT_FALSE(book.hasUnsavedChanges());
    // A missing file is an ordinary start and gives no notice, unlike a file that exists but
    // cannot be read.
    EXPECT_EQ(book.startNotice(), "");
    expectDone(book.save());
    for (int k = 1; k <= builtinShapeCount; ++k) {
        // Keys count from 1 and the array from 0: ZAHYO1 holds builtinShapeRecords[0].
        EXPECT_EQ(value(k), builtinShapeRecords[k - 1]) << k;
    }
    EXPECT_EQ(value(builtinShapeCount + 1), "(none)");
}

TEST_F(RecordBookTest, RegisteringAppendsTheGridsShapeAndKeepsItsSource) {
    writeIni(recordsFile(5));
    book.load();
    book.choose(1);
    // Point 3 of T2 goes from (2,30) to (2,40). Registering then puts the edited shape into a new
    // record at the end and gives T2 its old points back.
    expectDone(book.edit([](EditShape& s) { return movePoint(s, 3, {2, 40}); }));
    expectDone(book.registerShape("新しい"));
    EXPECT_EQ(book.count(), 6);
    EXPECT_EQ(book.chosen(), 5);
    // Points are numbered from 1 in the edit calls but stored from 0, so points[2] is point 3.
    EXPECT_EQ(book.shape().figures[0].points[2], (GridPoint{2, 40}));
    expectDone(book.save());

    // The source record is written with its old y of 30; the edit went only to the new one.
    EXPECT_EQ(value(2), triangleRecord("T2", 2));
    std::string written = value(6);
    EXPECT_EQ(cp932ToUtf8(written.substr(0, written.find(','))), "新しい");
    ShapeRecord record;
    parseShapeRecord(written.c_str(), static_cast<int>(written.size()), &record);
    // 34 fields stand before the coordinates, and three points add two each: 40.
    EXPECT_EQ(record.fieldCount, 34 + 2 * 3);
    EXPECT_EQ(record.x[3], 2);
    EXPECT_EQ(record.y[3], 40);
    // The viewer's section, with its comment line and the blanks around "=", must survive a save
    // byte for byte.
    EXPECT_EQ(readIni().substr(0, viewerSection.size()), viewerSection);
}

TEST_F(RecordBookTest, SavedRecordsAreWhatTheViewerReads) {
    writeIni(recordsFile(2));
    book.load();
    expectDone(book.edit([](EditShape& s) { return startLine(s, 2, {60, 0}); }));
    // Points are numbered through the whole shape: the triangle has 1 to 3, so the second line
    // begins with point 4 and the new point becomes 5.
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 2, 4, {90, 0}); }));
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 2, 5, {75, 30}); }));
    expectDone(book.registerShape("ＡＢ"));
    expectDone(book.save());

    // From here on the viewer's own code reads the saved file, so the test fails if editor and
    // viewer understand a record differently.
    readShapeCatalog();
    ASSERT_EQ(shapeCatalog.catalogCount, 3);
    // The four bytes are ＡＢ in code page 932, two to a letter. The catalogue counts from 1, so the
    // record added to two others is number 3.
    EXPECT_STREQ(shapeCatalog.catalogNames[3], "\x82\x60\x82\x61");
    settings.slotCount = 1;
    // Slot 1 is told to show record 3, and loadSlotShapes() then fills the scene's arrays for that
    // slot.
    settings.slotShape[1] = 3;
    loadSlotShapes();
    ShapeRecord expected = book.shape().toRecord();
    ASSERT_EQ(scene.pointCount[1], 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(scene.shapeHeader[1][i], expected.header[i]) << i;
    }
    // Outline points count from 1 on both sides, while the header fields above count from 0.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(scene.outlineX[1][k], expected.x[k]) << k;
        EXPECT_EQ(scene.outlineY[1][k], expected.y[k]) << k;
    }
}

TEST_F(RecordBookTest, DeletingRecord3Of5LeavesExactlyFourWithoutGaps) {
    // The odd blanks in " X = 1 " would show a save that rewrites other sections instead of
    // copying them.
    const std::string after = "\r\n; the next section stays as it is\r\n[OTHER]\r\n X = 1 \r\n";
    writeIni(recordsFile(5, "NOTE=kept\r\n" + after));
    book.load();
    book.choose(2);
    expectDone(book.deleteChosen());
    // T4 moves up into the place of the deleted T3, so index 2 stays chosen but now means T4.
    EXPECT_EQ(book.chosen(), 2);
    expectDone(book.save());
    // The four records are numbered anew without a gap, ZAHYO5 is gone, and NOTE, which is no
    // record, stays behind them.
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
    // A list read from a file may be empty, but deleting cannot make it so: the last record stays
    // and the outcome says why.
    EditOutcome outcome = book.deleteChosen();
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.message, "全て削除する事は出来ません");
    EXPECT_EQ(book.count(), 1);
}

TEST_F(RecordBookTest, NinetyNineRecordsAndNoMore) {
    writeIni(recordsFile(98));
    book.load();
    // From 98 records one more reaches the limit of 99; the next is refused and the list stays as
    // it was.
    expectDone(book.registerShape("99"));
    EditOutcome outcome = book.registerShape("100");
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.message, "登録文字＆図形の最大数は９９です");
    expectDone(book.save());
    EXPECT_EQ(value(100), "(none)");
    readShapeCatalog();
    EXPECT_EQ(shapeCatalog.catalogCount, 99);
}

TEST_F(RecordBookTest, OfMoreThan99RecordsTheFirst99AreKeptAndTheRestLeftOutWithConsent) {
    writeIni(recordsFile(120));
    const std::string before = readIni();
    book.load();
    // The book holds 99 of the 120 records, and the notice accounts for the other 21.
    EXPECT_EQ(book.count(), 99);
    std::string notice = book.startNotice();
    EXPECT_NE(notice.find("記録が 120 件"), std::string::npos) << notice;
    EXPECT_NE(notice.find("最初の 99 件"), std::string::npos) << notice;
    EXPECT_NE(notice.find("残りの 21 件"), std::string::npos) << notice;
    EXPECT_EQ(book.appendRefusal(), "登録文字＆図形の最大数は９９です");

    // planSave() tells beforehand what a save would do. The 21 records are no refusal, only
    // something the user must agree to.
    SavePlan plan = book.planSave();
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(plan.beyondLimit, 21);
    EXPECT_NE(plan.leaveOutQuestion().find("100 件目以降の 21 件"), std::string::npos);
    // Without consent the save does nothing, and the file still has its 120 records.
    EXPECT_FALSE(book.save().changed);
    EXPECT_EQ(readIni(), before);

    expectDone(book.save({.leaveOut = true}));
    EXPECT_EQ(value(99), triangleRecord("T99", 99));
    EXPECT_EQ(value(100), "(none)");
    // Once saved, the file holds no more than the list, so the next save has nothing to ask.
    EXPECT_FALSE(book.planSave().leavesRecordsOut());
    readShapeCatalog();
    EXPECT_EQ(shapeCatalog.catalogCount, 99);
}

TEST_F(RecordBookTest, ABadNameIsRefusedAndNothingChanges) {
    writeIni(recordsFile(2));
    book.load();
    // An empty name, a leading blank (which reading a profile value drops), a comma that would
    // split the field, a line break that would end the line, the list's terminator, a character
    // code page 932 lacks, and ten bytes, which are too many.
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
    // The second line has a single point and so encloses nothing. It may stand while the user
    // draws, but it blocks registering and saving.
    expectDone(book.edit([](EditShape& s) { return startLine(s, 2, {80, 80}); }));
    EXPECT_EQ(book.registerRefusal(), "面の構成されない座標があります（３ポイント以下）");
    EXPECT_EQ(book.registerShape("X").message, "面の構成されない座標があります（３ポイント以下）");
    // Choosing another record does not hide the unfinished line: the save checks the whole list,
    // refuses, and chooses the record at fault again.
    book.choose(0);
    EXPECT_EQ(book.save().message, "面の構成されない座標があります（３ポイント以下）");
    EXPECT_EQ(book.chosen(), 1); // shown where it is
    EXPECT_EQ(readIni(), before);
}

TEST_F(RecordBookTest, RecordsOutsideTheModelAreKeptAsTheyStand) {
    writeIni(viewerSection + "[MOJI ZAHYO]\r\nZAHYO1=" + triangleRecord("T1", 0) +
             "\r\nZAHYO2=odd,2,1,1\r\nZAHYO3=\r\nZAHYO4=" + triangleRecord("T4", 0) + "\r\n");
    book.load();
    // The broken record and the empty one count as records; dropping them would renumber ZAHYO4.
    ASSERT_EQ(book.count(), 4);
    book.choose(1);
    EXPECT_FALSE(book.chosenEditable());
    // The refusal comes before the edit can touch the record, and the message takes its 2 points
    // from the record's second field.
    EXPECT_EQ(book.edit([](EditShape& s) {
                      return startLine(s, 1, {0, 0});
                  })
                  .message,
              "この図形は形式外のため編集出来ません（2 ポイント）");
    book.choose(0);
    // A change to record 1 makes the save write the list, so that the records after it are seen to
    // pass through a real save.
    expectDone(book.edit([](EditShape& s) { return movePoint(s, 3, {0, 35}); }));
    expectDone(book.save());
    EXPECT_EQ(value(2), "odd,2,1,1");
    // Empty, not "(none)": the key itself is still there.
    EXPECT_EQ(value(3), "");
    EXPECT_EQ(value(4), triangleRecord("T4", 0));
}

TEST_F(RecordBookTest, AFileWhoseListIsEmptyStartsANewShape) {
    writeIni("[MOJI ZAHYO]\r\nZAHYO1=ZAHYO-END\r\n");
    book.load();
    // The terminator says the list is empty, so the built-in set does not step in as it does
    // without a file.
    EXPECT_EQ(book.count(), 0);
    // With no record to choose, the grid holds a blank shape that can be drawn on at once.
    EXPECT_TRUE(book.chosenEditable());
    expectDone(book.edit([](EditShape& s) { return startLine(s, 1, {0, 30}); }));
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 1, 1, {-30, -30}); }));
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 1, 2, {30, -30}); }));
    expectDone(book.registerShape("△"));
    expectDone(book.save());
    // △ in code page 932, then the same 34 fields as triangleRecord() builds, then the three
    // points in the order they were drawn.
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
    // Undoing back to what was read leaves nothing to save, although an edit was made.
    EXPECT_FALSE(book.hasUnsavedChanges());
    ASSERT_TRUE(book.redo());
    EXPECT_EQ(book.shape(), moved);

    // Registering moves the edit out of record 1 into the new record 4 as one step, so that one
    // undo takes back both.
    expectDone(book.registerShape("R"));
    book.choose(1);
    expectDone(book.deleteChosen());
    ASSERT_TRUE(book.undo()); // the deletion
    EXPECT_EQ(book.count(), 4);
    EXPECT_EQ(book.chosen(), 1);
    ASSERT_TRUE(book.undo()); // the registration: the edit is back in record 1
    EXPECT_EQ(book.count(), 3);
    EXPECT_EQ(book.chosen(), 0);
    EXPECT_EQ(book.shape(), moved);
    // Two steps were undone, the deletion and the registration, so at most two can be redone and
    // the chain must break by the third call.
    EXPECT_FALSE(book.redo() && book.redo() && book.redo());
}

TEST_F(RecordBookTest, RecordsTheViewerCannotHoldAreNamedAndNeverWritten) {
    // Each of the next three records breaks one limit and keeps the others: 50 points, 14 figures,
    // a name of 11 bytes. They stand between two good ones, so leaving them out must also close
    // the gap.
    const std::string fifty = lineRecord("P50", 50, 1);
    const std::string fourteen = lineRecord("C14", 20, 14);
    const std::string longName = triangleRecord("LONGNAME123", 4);
    writeIni(viewerSection + "[MOJI ZAHYO]\r\nZAHYO1=" + triangleRecord("T1", 1) +
             "\r\nZAHYO2=" + fifty + "\r\nZAHYO3=" + fourteen + "\r\nZAHYO4=" + longName +
             "\r\nZAHYO5=" + triangleRecord("T5", 5) + "\r\n");
    const std::string before = readIni();
    book.load();
    ASSERT_EQ(book.count(), 5);
    EXPECT_NE(book.startNotice().find("ビューアが扱えない記録が 3 件"), std::string::npos);
    book.choose(3);
    EXPECT_FALSE(book.chosenEditable());
    EXPECT_EQ(book.editRefusal(),
              "この記録はビューアが扱えないため編集出来ません（名前 11 バイト）");
    EXPECT_EQ(book.shape().pointCount(), 3); // shown, and registered anew under a name that fits
    // The shape is appended as the sixth record under the short name; LONGNAME123 itself stays in
    // the list and still cannot be written.
    expectDone(book.registerShape("SHORT"));

    SavePlan plan = book.planSave();
    ASSERT_EQ(plan.leftOut.size(), 3u);
    const std::pair<int, const char*> named[] = {
        {1, "50 ポイント"}, {2, "14 図形"}, {3, "名前 11 バイト"}};
    for (size_t k = 0; k < 3; ++k) {
        // Indexes count from 0, but the question put to the user counts from 1: index 3 is named
        // there as the fourth.
        EXPECT_EQ(plan.leftOut[k].index, named[k].first);
        EXPECT_EQ(plan.leftOut[k].problem, named[k].second);
    }
    EXPECT_NE(plan.leaveOutQuestion().find("4 番目　LONGNAME123（名前 11 バイト）"),
              std::string::npos)
        << plan.leaveOutQuestion();
    // Without consent nothing is written.
    EXPECT_FALSE(book.save().changed);
    EXPECT_EQ(readIni(), before);

    expectDone(book.save({.leaveOut = true}));
    // Of six records three are left out, and T1, T5 and SHORT take the numbers 1 to 3.
    EXPECT_EQ(keysOf("MOJI ZAHYO"), (std::vector<std::string>{"ZAHYO1", "ZAHYO2", "ZAHYO3"}));
    EXPECT_EQ(value(1), triangleRecord("T1", 1));
    EXPECT_EQ(value(2), triangleRecord("T5", 5));
    EXPECT_EQ(value(3).substr(0, 6), "SHORT,");
    ASSERT_EQ(book.count(), 3);
    // The choice follows its record, not its place: SHORT goes from index 5 to index 2.
    EXPECT_EQ(cp932ToUtf8(book.record(book.chosen()).name()), "SHORT");
    EXPECT_FALSE(book.hasUnsavedChanges());
    ASSERT_TRUE(book.undo()); // they come back, to be saved or deleted
    // Undo brings back the three left out, so the list is six again and differs from the file,
    // which still holds three.
    EXPECT_EQ(book.count(), 6);
    EXPECT_TRUE(book.hasUnsavedChanges());
}

// The viewer's list ends at a missing number or the terminator; the records
// after it are read in order and saved under the numbers that follow.
TEST_F(RecordBookTest, RecordsAfterAGapAreReadInOrderAndSavedAfterTheOthers) {
    struct GapCase {
        std::string records;
        std::vector<std::string> names; // the list, in order
        const char* notice;
    };
    // The first list lacks ZAHYO3, has a key in small letters, which counts, and two keys that
    // name no record: number 0 and a number with a leading zero. The second ends in a terminator
    // written small, the third begins with one. Each notice names the first record the viewer does
    // not reach and how many there are from it on.
    const GapCase cases[] = {
        {"ZAHYO1=" + triangleRecord("T1", 1) + "\r\nZAHYO2=" + triangleRecord("T2", 2) +
             "\r\nZAHYO4=" + triangleRecord("T4", 4) + "\r\nzahyo12=" + triangleRecord("T12", 0) +
             "\r\nZAHYO0=zero\r\nZAHYO012=padded\r\n",
         {"T1", "T2", "T4", "T12"},
         "ZAHYO3 が無いため、ビューアは ZAHYO4 からの 2 件"},
        {"ZAHYO1=" + triangleRecord("T1", 1) +
             "\r\nZAHYO2=zahyo-end\r\nZAHYO3=" + triangleRecord("T3", 3) + "\r\n",
         {"T1", "T3"},
         "ZAHYO2 が一覧の終わり（ZAHYO-END）のため、ビューアは ZAHYO3 からの 1 件"},
        {"ZAHYO1=ZAHYO-END\r\nZAHYO2=" + triangleRecord("T2", 2) + "\r\n",
         {"T2"},
         "ZAHYO1 が一覧の終わり（ZAHYO-END）のため、ビューアは ZAHYO2 からの 1 件"},
    };
    for (const GapCase& c : cases) {
        writeIni(viewerSection + "[MOJI ZAHYO]\r\n" + c.records);
        // One book serves all cases: load() replaces the list of the case before.
        book.load();
        std::vector<std::string> names;
        for (int k = 0; k < book.count(); ++k) {
            names.push_back(book.record(k).name());
        }
        EXPECT_EQ(names, c.names);
        EXPECT_NE(book.startNotice().find(c.notice), std::string::npos) << book.startNotice();
        // No consent is needed, since no record is dropped; the records after the gap only get
        // lower numbers, ZAHYO4 and zahyo12 becoming 3 and 4.
        expectDone(book.save());
        readShapeCatalog();
        ASSERT_EQ(shapeCatalog.catalogCount, static_cast<int>(c.names.size()));
        for (size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_STREQ(shapeCatalog.catalogNames[k + 1], c.names[k].c_str());
        }
    }
    // Keys that name no record stay as they are.
    writeIni(viewerSection + "[MOJI ZAHYO]\r\n" + cases[0].records);
    // The loop left the last case in the file, so the first one, with the two odd keys, is written
    // and read again.
    book.load();
    expectDone(book.save());
    EXPECT_EQ(value(0), "zero");
    EXPECT_EQ(keysOf("MOJI ZAHYO"), (std::vector<std::string>{"ZAHYO1", "ZAHYO2", "ZAHYO3",
                                                              "ZAHYO4", "ZAHYO0", "ZAHYO012"}));
}

TEST_F(RecordBookTest, WithoutZahyo1TheFilesRecordsFollowTheBuiltinSet) {
    writeIni(viewerSection + "[MOJI ZAHYO]\r\nZAHYO3=" + triangleRecord("T3", 3) + "\r\n");
    book.load();
    // Without ZAHYO1 the viewer shows its built-in set, so the list begins with that and the
    // file's T3 comes after it.
    ASSERT_EQ(book.count(), builtinShapeCount + 1);
    EXPECT_EQ(book.record(builtinShapeCount).name(), "T3");
    EXPECT_NE(book.startNotice().find("ZAHYO1 が無いため"), std::string::npos);
    expectDone(book.save());
    // The save writes the built-in set out as ordinary records, which puts T3 behind it instead of
    // at ZAHYO3.
    EXPECT_EQ(value(1), builtinShapeRecords[0]);
    EXPECT_EQ(value(builtinShapeCount + 1), triangleRecord("T3", 3));
}

// A file the editor cannot read is said at the start and never replaced:
// the built-in set is shown, and every save refused while it stays so.
TEST_F(RecordBookTest, AFileThatCannotBeReadIsSaidAndLeftAsItIs) {
    // A folder under the file's name cannot be opened as a file, whoever runs the test.
    std::filesystem::create_directory(iniPath);
    book.load();
    EXPECT_EQ(book.count(), builtinShapeCount);
    EXPECT_NE(
        book.startNotice().find("設定ファイルを読めませんでした（同じ名前のフォルダがあります）"),
        std::string::npos)
        << book.startNotice();
    EXPECT_EQ(book.save().message,
              "設定ファイルを読めないため保存しません（同じ名前のフォルダがあります）");
    EXPECT_TRUE(std::filesystem::is_directory(iniPath));
    // The folder has to go before a real file can take its name for the second half.
    std::filesystem::remove(iniPath);

    writeIni(recordsFile(3));
    std::filesystem::permissions(iniPath, std::filesystem::perms::none);
    // Others may pass through the folder, so that what stops them is the file's own mode and not
    // the way to it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all |
                                             std::filesystem::perms::group_exec |
                                             std::filesystem::perms::others_exec);
    const std::string before = readIni();
    // Root reads a file whatever its mode, so the check runs in a child process that first becomes
    // an ordinary user. A failed expectation in a child would not reach this process, so the child
    // prints what it saw and reports by its result.
    pid_t user = startChild([] {
        if (!becomeOrdinaryUser()) {
            return false;
        }
        RecordBook theirs;
        theirs.load();
        std::string notice = theirs.startNotice();
        EditOutcome saved = theirs.save();
        bool right =
            theirs.count() == builtinShapeCount &&
            notice.find("（読む権限がありません）") != std::string::npos && !saved.changed &&
            saved.message == "設定ファイルを読めないため保存しません（読む権限がありません）";
        if (!right) {
            std::fprintf(stderr, "%d records\n%s\n%s\n", theirs.count(), notice.c_str(),
                         saved.message.c_str());
        }
        return right;
    });
    EXPECT_TRUE(childSucceeded(user));
    EXPECT_EQ(readIni(), before);
}

// A file its user made read-only is not replaced: the save fails and says
// so, and the edits stay to be saved later.
TEST_F(RecordBookTest, ASaveToAReadOnlyFileFailsAndKeepsTheEdits) {
    writeIni(recordsFile(2));
    const std::string before = readIni();
    std::filesystem::permissions(iniPath, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);
    // Reading still works, so the start gives no notice; only the save finds out.
    book.load();
    EXPECT_EQ(book.startNotice(), "");
    expectDone(book.edit([](EditShape& s) { return movePoint(s, 1, {-35, -35}); }));
    EditOutcome outcome = book.save();
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.message,
              "設定の保存が出来ませんでした（ファイルかそのフォルダに書き込めません）");
    // After the failed save the edit still counts as unsaved, and the same book can save it once
    // the file is writable.
    EXPECT_TRUE(book.hasUnsavedChanges());
    EXPECT_FALSE(book.justSaved());
    EXPECT_EQ(readIni(), before);

    // Added to the mode: replacing it would take the right to read away.
    std::filesystem::permissions(iniPath, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    expectDone(book.save());
    EXPECT_NE(readIni(), before);
}

// Records that another writer changed after they were read are not written
// over without a word; the viewer's own section may change at will.
TEST_F(RecordBookTest, RecordsChangedByAnotherWriterAreNoticedBeforeASave) {
    writeIni(recordsFile(2));
    book.load();
    expectDone(book.edit([](EditShape& s) { return movePoint(s, 1, {-35, -35}); }));

    std::string theirs = recordsFile(3);
    // Their file also carries the viewer's SIZE of 20, so it differs from ours in both sections.
    theirs.replace(theirs.find("SIZE=12"), 7, "SIZE=20");
    WritePrivateProfileStringA("GLYPHIX", "SIZE", "20", "glyphix.ini");
    // Only the records' section is compared with what was read; a new SIZE alone is no conflict.
    EXPECT_FALSE(book.planSave().changedOnDisk);

    writeIni(theirs); // another editor saved a third record
    EXPECT_TRUE(book.planSave().changedOnDisk);
    EXPECT_EQ(book.save().message,
              "ファイルの記録が、読み込んだ後にほかのプログラムによって変えられています");
    EXPECT_EQ(readIni(), theirs);

    // Written over with consent, and then the file is ours again.
    expectDone(book.save({.overwrite = true}));
    // Consent replaces their list with ours, so their third record is gone, while the SIZE they
    // set stays because a save leaves that section alone.
    EXPECT_EQ(value(3), "(none)");
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "SIZE", 0, "glyphix.ini"), 20u);
    EXPECT_FALSE(book.planSave().changedOnDisk);

    // Or theirs read afresh.
    writeIni(theirs);
    // Loading again takes their three records as the new state to compare with, so a save no
    // longer finds a difference.
    book.load();
    EXPECT_EQ(book.count(), 3);
    EXPECT_FALSE(book.planSave().changedOnDisk);
}

TEST_F(RecordBookTest, ABlankShapeBeginsWithOuterFigure1) {
    writeIni(recordsFile(2));
    book.load();
    book.choose(1);
    book.startNewShape();
    // -1 means that the grid shows a shape belonging to no record.
    EXPECT_EQ(book.chosen(), -1);
    EXPECT_TRUE(book.shape().figures.empty());
    expectDone(book.edit([](EditShape& s) { return startLine(s, 1, {0, 30}); }));
    EXPECT_EQ(book.shape().figures[0].outerNumber, 1);
    // An unregistered drawing would be lost even by a save, so it has a question of its own,
    // different from the one for unsaved records below.
    EXPECT_EQ(book.closeQuestion(), "登録していない図形があります。\n登録せずに終了しますか？");
    // Started afresh, the drawing comes back with undo.
    book.startNewShape();
    EXPECT_TRUE(book.shape().figures.empty());
    ASSERT_TRUE(book.undo());
    EXPECT_EQ(book.shape().pointCount(), 1);
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 1, 1, {-30, -30}); }));
    expectDone(book.edit([](EditShape& s) { return addPointAfter(s, 1, 2, {30, -30}); }));
    expectDone(book.registerShape("NEW"));
    EXPECT_EQ(book.count(), 3);
    // T2 was chosen when the new shape was begun; it must not have received the drawing.
    EXPECT_EQ(book.record(1).name(), "T2");
    EXPECT_EQ(book.closeQuestion(), "変更が保存されていません。\n保存せずに終了しますか？");
    expectDone(book.save());
    // An empty question means the window may close without asking.
    EXPECT_EQ(book.closeQuestion(), "");
}

// A writer killed at any moment of a save leaves the file with the old
// records or the new ones, never a mixture, and the viewer's section as it
// was.
TEST_F(RecordBookTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecords) {
    // The full 99 records make the write as long as it can be, and so the chance greater that the
    // kill falls inside it.
    writeIni(recordsFile(99));
    for (int round = 0; round < 20; ++round) {
        // The child saves without pause until it is killed. The file is not restored between
        // rounds, so a later round starts from what the last one left.
        pid_t writer = startChild([] {
            RecordBook book;
            book.load();
            for (int pass = 0;; ++pass) {
                // Every record's point 1 takes the pass's place: all of one
                // save's records agree.
                for (int k = 0; k < book.count(); ++k) {
                    book.choose(k);
                    book.edit([&](EditShape& s) {
                        // x and y run from -30 down to -36 and start again, so two saves in a row
                        // differ and a mixture of them would show.
                        return movePoint(s, 1, {-30 - pass % 7, -30 - pass % 7});
                    });
                }
                book.save();
            }
            return true;
        });
        // The wait grows from 20 to 153 milliseconds over the rounds, so that the kills fall at
        // different moments of the work.
        usleep(20000 + 7000 * round);
        // SIGKILL cannot be caught, so the child has no chance to finish or tidy up.
        kill(writer, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read below.
        waitpid(writer, nullptr, 0);

        std::string text = readIni();
        ASSERT_EQ(text.substr(0, viewerSection.size()), viewerSection) << round;
        bool asBefore = true;
        std::set<int32_t> firstX;
        for (int k = 1; k <= 99; ++k) {
            std::string record = value(k);
            ShapeRecord parsed;
            ASSERT_TRUE(parseShapeRecord(record.c_str(), static_cast<int>(record.size()), &parsed));
            ASSERT_TRUE(shapeFitsModel(parsed)) << round << " " << k;
            // In the first file record k has its point 1 at x = -30 + k, from -29 to 69; after any
            // completed save all 99 share one x. Two or more values that do not follow the first
            // pattern would therefore be a mixture.
            asBefore = asBefore && parsed.x[1] == -30 + k;
            firstX.insert(parsed.x[1]);
        }
        EXPECT_EQ(value(100), "(none)");
        EXPECT_TRUE(asBefore || firstX.size() == 1) << "round " << round;
    }
}

} // namespace
