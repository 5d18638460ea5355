// The mode buttons, the check boxes that enable bars and the colours.
#include "tests/viewer/settings_dialog/settings_dialog_fixture.h"

#include "viewer/settings/settings.h"

namespace {

using Buttons = SettingsDialogTest;

const std::initializer_list<int> colourButtons = {1032, 1033, 1034, 1035, 1055, 1056, 1057};

TEST_F(Buttons, ModeButtonsWriteTwoOrOne) {
    open("[GLYPHIX]\nOPTIONP=7\n");
    EXPECT_EQ(checkedAmong({1030, 1031}), (std::vector<int>{1031}));
    click(1030);
    EXPECT_EQ(settings.motionMode, 2);
    EXPECT_EQ(checkedAmong({1030, 1031}), (std::vector<int>{1030}));
    click(1031);
    EXPECT_EQ(settings.motionMode, 1);
}

TEST_F(Buttons, CheckBoxesFlipBetweenZeroAndOneAndEnableTheirBars) {
    struct Case {
        const char* loaded;
        int32_t afterFirst;
        bool barAfterFirst;
    };
    // Any value but 0 is cleared, as the box shows it checked.
    for (const Case& c : {Case{"0", 1, false}, Case{"1", 0, true}, Case{"2", 0, true}}) {
        SCOPED_TRACE(c.loaded);
        open(std::string("[GLYPHIX]\nHABAJIDO=") + c.loaded + "\n");
        click(1013);
        EXPECT_EQ(settings.autoThickness, c.afterFirst);
        EXPECT_EQ(enabled(1017), c.barAfterFirst);
        click(1013);
        EXPECT_EQ(settings.autoThickness, 1 - c.afterFirst);
        EXPECT_EQ(enabled(1017), !c.barAfterFirst);
        DestroyWindow(dialog);
    }
}

TEST_F(Buttons, IndividualColoursGoToTheChosenSlot) {
    open("[GLYPHIX]\nCOLORS=0\nCOLOR=3\nOPTIONC1=5\nOPTIONN=5\n");
    // On: the first selector, slot 1's colour, which becomes the common one.
    click(1054);
    EXPECT_EQ(settings.perSlotColours, 1);
    EXPECT_EQ(settings.commonColour, 5);
    EXPECT_EQ(editedColourSlot, 1);
    EXPECT_EQ(checkedAmong({1045, 1046, 1047, 1048, 1049, 1050}), (std::vector<int>{1045}));
    EXPECT_EQ(checkedAmong(colourButtons), (std::vector<int>{1055})); // "黄"
    // Selectors of the slots up to the count are enabled, the others not.
    for (int id = 1045; id <= 1053; ++id) {
        EXPECT_EQ(enabled(id), id <= 1049) << id;
    }
    click(1033); // "緑" changes slot 1 only
    EXPECT_EQ(settings.slotColour[1], 2);
    EXPECT_EQ(settings.commonColour, 5);

    click(1048); // slot 4, then "ｼｱﾝ"
    EXPECT_EQ(editedColourSlot, 4);
    EXPECT_EQ(checkedAmong(colourButtons), (std::vector<int>{1034})); // its colour, 3
    click(1057);
    EXPECT_EQ(settings.slotColour[4], 7);
    EXPECT_EQ(settings.slotColour[1], 2);
    EXPECT_EQ(settings.commonColour, 5);

    // Off: the buttons set the common colour again.
    click(1054);
    EXPECT_EQ(settings.perSlotColours, 0);
    EXPECT_TRUE(checkedAmong({1045, 1046, 1047, 1048, 1049}).empty());
    for (int id = 1045; id <= 1053; ++id) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    EXPECT_EQ(checkedAmong(colourButtons), (std::vector<int>{1055}));
    click(1032);
    EXPECT_EQ(settings.commonColour, 1);
    EXPECT_EQ(settings.slotColour[4], 7);

    // The edited slot outlives the dialog.
    DestroyWindow(dialog);
    open("[GLYPHIX]\nCOLORS=0\n");
    EXPECT_EQ(editedColourSlot, 4);
}

// The ids after the last selector are the check box and colour buttons.
TEST_F(Buttons, ACountBeyondTheNineSlotsTouchesNoOtherControl) {
    open("[GLYPHIX]\nCOLORS=0\nOPTIONN=4000\n");
    click(1054);
    for (int id = 1045; id <= 1053; ++id) {
        EXPECT_TRUE(enabled(id)) << id;
    }
    click(1054);
    for (int id = 1045; id <= 1053; ++id) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    for (int id : {1054, 1055, 1056, 1057}) {
        EXPECT_TRUE(enabled(id)) << id;
    }
}

} // namespace
