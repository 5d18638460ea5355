/*
 * Runs the catalogue reader and the slot loader on temporary INI files and compares what they
 * leave in the globals shapeCatalog and scene. A test writes the "MOJI ZAHYO" section first, then
 * calls readShapeCatalog for the names, or loadSlots, which fills the settings and calls
 * loadSlotShapes. Expected slot contents come from parsing the same record text again. The tests
 * based on BuiltinShapes cover the fallback to the built-in records, which depends on whether
 * "ZAHYO1" is present in the file.
 */
#include "tests/viewer/ini_fixture.h"
#include "tests/viewer/shapes/shape_test_records.h"

#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/builtin_shapes.h"
#include "viewer/shapes/shapes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class ShapeLoading : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        // Loading leaves slots above slotCount untouched, so shapes from an earlier test would
        // otherwise remain in the global scene.
        std::memset(&scene, 0, sizeof scene);
    }

    // A "MOJI ZAHYO" section holding `records` as ZAHYO1, ZAHYO2, ...
    void writeShapes(const std::vector<std::string>& records) {
        std::string text = "[MOJI ZAHYO]\r\n";
        for (size_t i = 0; i < records.size(); ++i) {
            text += "ZAHYO" + std::to_string(i + 1) + "=" + records[i] + "\r\n";
        }
        writeIni(text);
    }

    // The list's length becomes slotCount and its first entry goes to slot 1: {5, 5, 2} puts shape
    // 5 in slots 1 and 2 and shape 2 in slot 3.
    void loadSlots(const std::vector<int32_t>& shapes) {
        settings.slotCount = static_cast<int32_t>(shapes.size());
        for (size_t s = 1; s <= shapes.size() && s <= 9; ++s) {
            settings.slotShape[s] = shapes[s - 1];
        }
        loadSlotShapes();
    }

    std::vector<std::string> catalogue() const {
        std::vector<std::string> names;
        for (int n = 1; n <= shapeCatalog.catalogCount; ++n) {
            names.emplace_back(shapeCatalog.catalogNames[n]);
        }
        return names;
    }
};

// The slot's arrays as the record text holds them.
void expectSlotHolds(int s, const std::string& text) {
    ShapeRecord record;
    ASSERT_TRUE(parseShapeRecord(text.data(), static_cast<int>(text.size()), &record));
    ASSERT_TRUE(shapeFitsModel(record));
    EXPECT_EQ(scene.pointCount[s], record.pointCount) << "slot " << s;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(scene.shapeHeader[s][i], record.header[i]) << "slot " << s;
    }
    // Unused pairs are compared as well, so contour ends left over from an earlier shape are
    // noticed.
    for (int c = 1; c <= maxContours; ++c) {
        EXPECT_EQ(scene.contourFirst[s][c], record.contourFirst[c]) << "slot " << s;
        EXPECT_EQ(scene.contourLast[s][c], record.contourLast[c]) << "slot " << s;
    }
    for (int k = 1; k <= record.pointCount; ++k) {
        EXPECT_EQ(scene.outlineX[s][k], record.x[k]) << "slot " << s << " point " << k;
        EXPECT_EQ(scene.outlineY[s][k], record.y[k]) << "slot " << s << " point " << k;
    }
}

void expectEmptySlot(int s) {
    EXPECT_EQ(scene.pointCount[s], 0) << "slot " << s;
    EXPECT_EQ(contourCount(s), 0) << "slot " << s;
}

TEST_F(ShapeLoading, CatalogueStopsAtTheFirstMissingRecord) {
    // ZAHYO6 is absent, so ZAHYO7 is not reached. A value without a comma, like "B", is a name as
    // a whole.
    writeIni("[MOJI ZAHYO]\r\nZAHYO1=A,3\r\nZAHYO2=B\r\nZAHYO3=C\r\nZAHYO4=D\r\nZAHYO5=E\r\n"
             "ZAHYO7=G\r\n");
    readShapeCatalog();
    EXPECT_EQ(catalogue(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_STREQ(shapeCatalog.catalogNames[0], "");
}

TEST_F(ShapeLoading, CatalogueStopsAtTheTerminatorInAnyCase) {
    // Leading commas are skipped, which makes the first name "A"; "D" stands behind the terminator
    // and is not listed.
    writeShapes({",,A,1", "B", "zahyo-end", "D"});
    readShapeCatalog();
    EXPECT_EQ(catalogue(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ShapeLoading, CatalogueKeepsAtMost99NamesOfAtMost9Bytes) {
    std::vector<std::string> records;
    for (int n = 1; n <= 120; ++n) {
        records.push_back("NAME" + std::to_string(n) + "XXXXXXXX,3");
    }
    // Ten bytes: a plain cut at nine would leave half of the fifth character, so the expected name
    // ends after four characters, at eight bytes.
    records[0] = "\x82\x60\x82\x61\x82\x62\x82\x63\x82\x64"; // five two-byte characters
    writeShapes(records);
    readShapeCatalog();
    ASSERT_EQ(shapeCatalog.catalogCount, 99);
    EXPECT_STREQ(shapeCatalog.catalogNames[1], "\x82\x60\x82\x61\x82\x62\x82\x63");
    EXPECT_STREQ(shapeCatalog.catalogNames[2], "NAME2XXXX");
    EXPECT_STREQ(shapeCatalog.catalogNames[99], "NAME99XXX");
}

TEST_F(ShapeLoading, SlotsLoadTheirRecords) {
    writeShapes({triangle("T1", 1), triangle("T2", 2), squareWithHole, triangle("T4", 4),
                 triangle("T5", 5)});
    loadSlots({5, 5, 2});
    expectSlotHolds(1, triangle("T5", 5));
    expectSlotHolds(2, triangle("T5", 5));
    expectSlotHolds(3, triangle("T2", 2));

    loadSlots({3});
    expectSlotHolds(1, squareWithHole);
    expectSlotHolds(2, triangle("T5", 5)); // slots above slotCount keep what they held
}

TEST_F(ShapeLoading, AdjacentCommasLoadLikeTheExample) {
    std::string doubled = squareWithHole;
    // The comma goes in behind the point count. A run of commas has to act as one separator, or
    // the later fields would all shift by one.
    doubled.insert(std::strlen("\x81\xa0,8"), ",");
    writeShapes({doubled});
    loadSlots({1});
    expectSlotHolds(1, squareWithHole);
}

TEST_F(ShapeLoading, A45PointRecordOf511CharactersLoadsItsLastPoint) {
    // Points (-101, 110) to (-145, 550) in one contour; h0 is padded with
    // zeros to bring the record to exactly 511 characters.
    std::string rest = ",45,0,1,0,0,0,1,1,45";
    for (int c = 2; c <= 13; ++c) {
        rest += ",0,0";
    }
    for (int k = 1; k <= 45; ++k) {
        rest += "," + std::to_string(-100 - k) + "," + std::to_string(100 + 10 * k);
    }
    std::string name = "\x82\x60";
    std::string record = name + rest;
    // Offset 6 lies just before h0, behind the two-byte name and ",45,". The record is 475
    // characters long so far, so 36 zeros are added and h0 still reads as 0.
    record.insert(name.size() + 4, std::string(511 - record.size(), '0'));
    ASSERT_EQ(record.size(), 511u);

    // Were the added 9 read, the last y of the second record would be 5509 instead of 550.
    writeShapes({record, record + "9"});
    loadSlots({1, 2});
    EXPECT_EQ(scene.pointCount[1], 45);
    EXPECT_EQ(scene.shapeHeader[1][0], 0);
    EXPECT_EQ(scene.outlineX[1][45], -145);
    EXPECT_EQ(scene.outlineY[1][45], 550);
    // A 512th character is not seen.
    EXPECT_EQ(scene.outlineY[2][45], 550);
}

TEST_F(ShapeLoading, SlotsWithoutAUsableRecordAreEmptyAndLaterSlotsStillLoad) {
    std::string tooManyPoints = triangle("X");
    tooManyPoints.replace(tooManyPoints.find(",3,"), 3, ",46,");
    std::string outsideRange = triangle("X", -9995);
    // Drops the last coordinate: three points need 34 + 6 = 40 fields and 39 remain.
    std::string tooFewFields = triangle("X").substr(0, triangle("X").rfind(','));
    writeShapes({triangle("T1"), tooManyPoints, outsideRange, tooFewFields, "", "X,1,2",
                 triangle("T7", 7), "zahyo-end,3"});
    struct Case {
        const char* what;
        int32_t shape;
    };
    const Case cases[] = {
        {"46 points", 2},        {"a coordinate below -9999", 3}, {"too few fields", 4},
        {"an empty value", 5},   {"a short record", 6},           {"the terminator", 8},
        {"a missing record", 9}, {"the blank shape 0", 0},        {"shape -1", -1},
    };
    for (const Case& c : cases) {
        // A non-zero fill tells a slot that was cleared from one that was merely skipped; over a
        // zeroed scene both would look empty.
        std::memset(&scene, 0x55, sizeof scene);
        loadSlots({1, c.shape, 7});
        expectSlotHolds(1, triangle("T1"));
        expectEmptySlot(2);
        EXPECT_EQ(scene.outlineX[2][1], 0) << c.what;
        expectSlotHolds(3, triangle("T7", 7));
    }
}

// Coordinates are bounded only from below: a point far to the right or far
// up, to the end of the 32-bit range, is loaded as it stands.
TEST_F(ShapeLoading, FarCoordinatesLoadAsTheyStand) {
    const std::string wide = "TRI,3,0,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                             "0,0,10000,-30,-40,-30,0,40";
    // The third point lies 20 to the right of the offset, so its x is exactly the largest 32-bit
    // value.
    const std::string farthest = triangle("F", 2147483647 - 20);
    writeShapes({wide, farthest, triangle("T", -9999 + 10)});
    loadSlots({1, 2, 3});
    EXPECT_EQ(scene.outlineX[1][1], 10000);
    expectSlotHolds(1, wide);
    EXPECT_EQ(scene.outlineX[2][3], 2147483647);
    expectSlotHolds(2, farthest);
    expectSlotHolds(3, triangle("T", -9999 + 10));
}

TEST_F(ShapeLoading, SlotCountBeyondTheRowLoadsNineSlots) {
    writeShapes({triangle("T1")});
    // Set by hand, since loadSlots would take the count from the length of its list.
    settings.slotCount = 1000;
    for (int s = 1; s <= 9; ++s) {
        settings.slotShape[s] = 1;
    }
    loadSlotShapes();
    for (int s = 1; s <= 9; ++s) {
        expectSlotHolds(s, triangle("T1"));
    }

    std::memset(&scene, 0x55, sizeof scene);
    settings.slotCount = -5;
    loadSlotShapes();
    // The fill byte 0x55 repeated over four bytes, so nothing was written to slot 1.
    EXPECT_EQ(scene.pointCount[1], 0x55555555); // no slot is active
}

// The built-in set stands in for the section while the file has no "ZAHYO1".
class BuiltinShapes : public ShapeLoading {
  protected:
    std::vector<std::string> builtinNames() const {
        std::vector<std::string> names;
        for (const char* text : builtinShapeRecords) {
            ShapeRecord record;
            parseShapeRecord(text, static_cast<int>(std::strlen(text)), &record);
            names.emplace_back(record.name);
        }
        return names;
    }
};

TEST_F(BuiltinShapes, SeenWhileTheFileHoldsNoFirstRecord) {
    const char* files[] = {
        nullptr,                                        // no file
        "[GLYPHIX]\r\nOPTIONN=2\r\n",                   // no section
        "[MOJI ZAHYO]\r\n",                             // an empty section
        "[MOJI ZAHYO]\r\nZAHYO2=B,3\r\nZAHYO3=C,3\r\n", // records, but no ZAHYO1
    };
    for (const char* file : files) {
        removeIni();
        if (file != nullptr) {
            writeIni(file);
        }
        readShapeCatalog();
        EXPECT_EQ(catalogue(), builtinNames()) << (file ? file : "no file");
        // Shapes 22 and 5 are the built-in records at indexes 21 and 4; 53 is one past the last of
        // the 52.
        loadSlots({22, 5, 53});
        expectSlotHolds(1, builtinShapeRecords[21]);
        expectSlotHolds(2, builtinShapeRecords[4]);
        expectEmptySlot(3);
    }
    // With no file present, both readers run once more, the slots still asking for 22, 5 and 53.
    removeIni();
    readShapeCatalog();
    loadSlotShapes();
    EXPECT_FALSE(iniExists()) << "reading created the file";
}

TEST_F(BuiltinShapes, AFirstRecordInTheFileHidesThemAll) {
    struct Case {
        const char* file;
        std::vector<std::string> catalogue;
    };
    // Presence of the key decides, not its value: the terminator gives an empty catalogue, an
    // empty value one blank name. Shapes 22 and 5 would load if the built-in set still stood in,
    // and none of these first records is complete enough for shape 1.
    const Case cases[] = {
        {"[MOJI ZAHYO]\r\nZAHYO1=A,3\r\n", {"A"}},
        {"[MOJI ZAHYO]\r\nZAHYO1=ZAHYO-END\r\n", {}},
        {"[MOJI ZAHYO]\r\nZAHYO1=zahyo-end\r\nZAHYO2=B,3\r\n", {}},
        {"[MOJI ZAHYO]\r\nZAHYO1=\r\n", {""}},
    };
    for (const Case& c : cases) {
        writeIni(c.file);
        readShapeCatalog();
        EXPECT_EQ(catalogue(), c.catalogue) << c.file;
        loadSlots({22, 5, 1});
        expectEmptySlot(1);
        expectEmptySlot(2);
        expectEmptySlot(3);
    }
}

} // namespace
