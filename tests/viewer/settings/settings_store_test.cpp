/*
 * Checks how the settings record travels to and from the ini file and where the key names come
 * from. The key lists and fieldsInKeyOrder run in parallel, 38 entries each: 30 dialog values,
 * then four view options and four window rectangle values. The tests fill or read the global
 * settings by those positions, call loadSettings or the save functions, and compare the values or
 * the file's text and key order. startupLoadDone decides whether a load also touches the last
 * eight fields, so the tests of that rule set it by hand.
 */
#include "tests/viewer/ini_fixture.h"

#include "platform/user/string_resources.h"
#include "platform/win32.h"
#include "viewer/settings/settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using SettingsStore = IniFileTest;

// Position ties a key to its field: STEPRAG is entry 20 counted from zero, and so is angleStep in
// fieldsInKeyOrder. The same order is expected of the keys in a saved file, so a key can only move
// together with its field and the save.
const std::vector<std::string> dialogKeys = {
    "OPTIONA1", "OPTIONA2", "OPTIONA3", "OPTIONA4", "OPTIONA5", "OPTIONA6", "OPTIONA7", "OPTIONA8",
    "OPTIONA9", "OPTIONC1", "OPTIONC2", "OPTIONC3", "OPTIONC4", "OPTIONC5", "OPTIONC6", "OPTIONC7",
    "OPTIONC8", "OPTIONC9", "OPTIONN",  "OPTIONP",  "STEPRAG",  "HABA",     "HABAJIDO", "SIZES",
    "SIZE",     "SIZEY",    "SIZEIDO",  "COLOR",    "COLORS",   "TIMER"};
const std::vector<std::string> viewOptionKeys = {"VIEW", "BKMODE", "ZANZOU", "KAITEN"};
const std::vector<std::string> windowRectKeys = {"SCREEN_T", "SCREEN_L", "SCREEN_H", "SCREEN_W"};

// The fields in the order of the keys above: dialog keys, view options, rectangle.
std::vector<int32_t*> fieldsInKeyOrder() {
    // The pointers lead into the global record and stay good after settings = Settings{}, which
    // overwrites it in place. Slots count from 1, so element 0 of the two arrays has no key.
    std::vector<int32_t*> fields;
    for (int s = 1; s <= 9; ++s) {
        fields.push_back(&settings.slotShape[s]);
    }
    for (int s = 1; s <= 9; ++s) {
        fields.push_back(&settings.slotColour[s]);
    }
    for (int32_t* field :
         {&settings.slotCount,    &settings.motionMode,      &settings.angleStep,
          &settings.thickness,    &settings.autoThickness,   &settings.sizeSync,
          &settings.verticalSize, &settings.horizontalSize,  &settings.travelStep,
          &settings.commonColour, &settings.perSlotColours,  &settings.timerInterval,
          &settings.viewTilt,     &settings.blackBackground, &settings.afterImage,
          &settings.ownAxisSpin,  &settings.windowTop,       &settings.windowLeft,
          &settings.windowHeight, &settings.windowWidth}) {
        fields.push_back(field);
    }
    return fields;
}

// Copies the numbers, so a result taken earlier can be compared after the record has changed.
std::vector<int32_t> fieldValues() {
    std::vector<int32_t> values;
    for (int32_t* field : fieldsInKeyOrder()) {
        values.push_back(*field);
    }
    return values;
}

std::vector<std::string> allKeys() {
    std::vector<std::string> keys = dialogKeys;
    keys.insert(keys.end(), viewOptionKeys.begin(), viewOptionKeys.end());
    keys.insert(keys.end(), windowRectKeys.begin(), windowRectKeys.end());
    return keys;
}

// The expected numbers stand in the order of fieldsInKeyOrder. Two shapes are filled, which agrees
// with the slot count of 2 that opens the third row.
TEST_F(SettingsStore, DefaultsWithoutFileAndLoadingCreatesNoFile) {
    loadSettings();
    const std::vector<int32_t> defaults = {22, 5, 0,   0,  0, 0, 0,  0,  0, // slot shapes
                                           3,  3, 3,   3,  3, 3, 3,  3,  3, // slot colours
                                           2,  0, 9,   0,  1, 1, 10, 10, 10,
                                           3,  0, 55,        // dialog scalars
                                           1,  1, 0,   0,    // view options
                                           0,  0, 480, 640}; // window rectangle
    EXPECT_EQ(fieldValues(), defaults);
    EXPECT_FALSE(iniExists());
}

TEST_F(SettingsStore, EveryValueRoundTripsThroughUnsignedText) {
    std::vector<int32_t*> fields = fieldsInKeyOrder();
    // Gives each field a different number, so two swapped keys cannot pass. Entries 0 to 6 are
    // negative (-7000000 to -999982) and entry 7 is 21, so both signs are covered before the edge
    // values below.
    for (size_t i = 0; i < fields.size(); ++i) {
        *fields[i] = static_cast<int32_t>(i * 1000003) - 7000000;
    }
    settings.windowLeft = -4;
    settings.windowTop = INT_MIN;
    settings.windowWidth = INT_MAX;
    settings.slotShape[3] = -1;
    std::vector<int32_t> saved = fieldValues();
    saveDialogSettings();
    saveViewOptions();
    saveWindowRect();

    // Negative values appear in the file as value + 2^32: -4 becomes 4294967292 and INT_MIN
    // becomes 2147483648. Loading has to wrap them back.
    std::string text = readIni();
    EXPECT_NE(text.find("SCREEN_L=4294967292"), std::string::npos) << text;
    EXPECT_NE(text.find("SCREEN_T=2147483648"), std::string::npos) << text;
    EXPECT_NE(text.find("SCREEN_W=2147483647"), std::string::npos) << text;
    EXPECT_NE(text.find("OPTIONA3=4294967295"), std::string::npos) << text;

    // Clears the record, so the values compared below must have come from the file.
    settings = Settings{};
    loadSettings();
    EXPECT_EQ(fieldValues(), saved);
}

TEST_F(SettingsStore, RunTimeKeysAreReadOnlyUntilStartUpIsDone) {
    std::string text = "[GLYPHIX]\r\n";
    std::vector<std::string> keys = allKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        text += keys[i] + "=" + std::to_string(100 + i) + "\r\n";
    }
    writeIni(text);
    std::vector<int32_t> fromFile;
    for (size_t i = 0; i < keys.size(); ++i) {
        fromFile.push_back(static_cast<int32_t>(100 + i));
    }

    loadSettings();
    EXPECT_EQ(fieldValues(), fromFile);

    // From here on a load may replace only the dialog fields. The -1 put into each field occurs
    // nowhere in the file, whose values run from 100 to 137, so it shows which fields were left
    // alone.
    startupLoadDone = true;
    std::vector<int32_t*> fields = fieldsInKeyOrder();
    for (int32_t* field : fields) {
        *field = -1;
    }
    loadSettings();
    std::vector<int32_t> expected = fromFile;
    for (size_t i = dialogKeys.size(); i < expected.size(); ++i) {
        expected[i] = -1; // the running values stay
    }
    EXPECT_EQ(fieldValues(), expected);
}

// Saving the dialog keys first puts them ahead of the eight run-time keys; the second comparison
// also shows that the later saves append without disturbing them.
TEST_F(SettingsStore, SavesWriteTheirKeysInOrder) {
    saveDialogSettings();
    EXPECT_EQ(keysOf("GLYPHIX"), dialogKeys);
    saveViewOptions();
    saveWindowRect();
    EXPECT_EQ(keysOf("GLYPHIX"), allKeys());
}

TEST_F(SettingsStore, ExitWithoutDialogLeavesExactlyTheRunTimeKeys) {
    loadSettings();
    startupLoadDone = true;
    settings.viewTilt = 4;
    settings.windowLeft = -4;
    saveViewOptions();
    saveWindowRect();
    std::vector<std::string> runTimeKeys = viewOptionKeys;
    runTimeKeys.insert(runTimeKeys.end(), windowRectKeys.begin(), windowRectKeys.end());
    EXPECT_EQ(keysOf("GLYPHIX"), runTimeKeys);

    // The next start places the window at -4 again.
    settings = Settings{};
    // With the flag still set, the load would skip windowLeft and viewTilt and leave them at the
    // values of a fresh Settings.
    startupLoadDone = false;
    loadSettings();
    EXPECT_EQ(settings.windowLeft, -4);
    EXPECT_EQ(settings.viewTilt, 4);
}

TEST_F(SettingsStore, KeyNamesComeFromTheStringTable) {
    EXPECT_STREQ(iniFileName, "glyphix.ini");
    EXPECT_STREQ(shapeSectionName, "MOJI ZAHYO");
    EXPECT_STREQ(shapeListEnd, "ZAHYO-END");
    EXPECT_STREQ(keyNames.slotShape[8], "OPTIONA8");
    EXPECT_STREQ(keyNames.slotColour[9], "OPTIONC9");
    EXPECT_STREQ(keyNames.ownAxisSpin, "KAITEN");
}

// The text has 36 characters. The file name keeps 12 of them, the section name 14, and the list
// end and key names 9 each.
TEST_F(SettingsStore, LongStringTableTextsAreCutToTheirBuffers) {
    const char* longText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::vector<StringResource> table;
    for (UINT id = 1001; id <= 1050; ++id) {
        table.push_back({id, longText});
    }
    setStringResources(table.data(), static_cast<int>(table.size()));
    loadKeyNames();
    EXPECT_STREQ(iniFileName, "ABCDEFGHIJKL");
    EXPECT_STREQ(shapeSectionName, "ABCDEFGHIJKLMN");
    EXPECT_STREQ(shapeListEnd, "ABCDEFGHI");
    for (int s = 1; s <= 9; ++s) {
        EXPECT_STREQ(keyNames.slotShape[s], "ABCDEFGHI");
        EXPECT_STREQ(keyNames.slotColour[s], "ABCDEFGHI");
    }
    EXPECT_STREQ(keyNames.windowWidth, "ABCDEFGHI");
    // Replaces this test's long texts once the checks are done. Those are EXPECT, which do not
    // leave the test on a failure, so this line is still reached.
    registerViewerResources();
}

} // namespace
