// Opening the settings dialog: every control shows the record as the file
// holds it, values outside a bar's range and links that disagree included.
#include "tests/viewer/settings_dialog/settings_dialog_fixture.h"

#include "viewer/settings/settings.h"
#include "viewer/shapes/builtin_shapes.h"

#include <cstring>

namespace {

using Opening = SettingsDialogTest;

const std::initializer_list<int> colourButtons = {1032, 1033, 1034, 1035, 1055, 1056, 1057};
const std::initializer_list<int> selectors = {1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053};

std::string entryText(HWND dialog, int listId, int entry) {
    char text[32] = {};
    SendDlgItemMessageA(dialog, listId, CB_GETLBTEXT, static_cast<WPARAM>(entry),
                        reinterpret_cast<LPARAM>(text));
    return text;
}

TEST_F(Opening, EveryControlShowsTheRecordAsLoaded) {
    open("[GLYPHIX]\nOPTIONA1=3\nOPTIONA2=0\nOPTIONA3=60\nOPTIONA4=4294967295\nOPTIONN=4\n"
         "OPTIONP=2\nSTEPRAG=100\nHABA=3\nHABAJIDO=0\nSIZES=1\nSIZE=20\nSIZEY=30\nSIZEIDO=7\n"
         "COLOR=9\nCOLORS=0\nTIMER=5\n");
    // The blank, then the 52 built-in names in record order, in every list.
    for (int slot = 1; slot <= 9; ++slot) {
        EXPECT_EQ(SendDlgItemMessageA(dialog, listIds[slot], CB_GETCOUNT, 0, 0), 53);
        EXPECT_EQ(entryText(dialog, listIds[slot], 0), "");
        EXPECT_EQ(entryText(dialog, listIds[slot], 1), "\x82\x60");
    }
    // Shape numbers without an entry leave their lists without a selection.
    std::vector<int> selections;
    for (int slot = 1; slot <= 9; ++slot) {
        selections.push_back(selection(slot));
    }
    EXPECT_EQ(selections, (std::vector<int>{3, 0, -1, -1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(text(1022), "4");
    EXPECT_EQ(checkedAmong({1030, 1031}), (std::vector<int>{1030}));
    EXPECT_EQ(checked(1013), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_TRUE(enabled(1017));
    EXPECT_EQ(text(1014), "3");
    EXPECT_EQ(thumb(1017), 3);
    // Out of range: shown as loaded, the thumb at the range's end.
    EXPECT_EQ(text(1012), "100");
    EXPECT_EQ(thumb(1018), 30);
    EXPECT_EQ(text(1021), "5");
    EXPECT_EQ(thumb(1028), 10);
    EXPECT_EQ(settings.angleStep, 100);
    // Linked sizes shown as loaded even though they differ.
    EXPECT_EQ(checked(1041), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(text(1029), "20");
    EXPECT_EQ(text(1043), "30");
    EXPECT_EQ(thumb(1044), 30);
    EXPECT_FALSE(enabled(1044));
    EXPECT_EQ(text(1016), "7");
    // Common colour 9 selects "赤"; the selectors are off.
    EXPECT_EQ(checked(1054), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(checkedAmong(colourButtons), (std::vector<int>{1032}));
    for (int id : selectors) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    EXPECT_EQ(settings.commonColour, 9);
    EXPECT_TRUE(shownBoxes.empty());
    // The first tab stop has the focus.
    EXPECT_EQ(GetFocus(), item(1002));
}

TEST_F(Opening, IndividualColoursStartWithTheFirstSlot) {
    editedColourSlot = 5;
    open("[GLYPHIX]\nCOLORS=1\nCOLOR=2\nOPTIONC1=6\nOPTIONC5=4\n");
    EXPECT_EQ(settings.commonColour, 6);
    EXPECT_EQ(editedColourSlot, 1);
    EXPECT_EQ(checkedAmong(selectors), (std::vector<int>{1045}));
    EXPECT_EQ(checkedAmong(colourButtons), (std::vector<int>{1056})); // "ﾏｾﾞﾝﾀ"
    for (int id : selectors) {
        EXPECT_TRUE(enabled(id)) << id;
    }
}

TEST_F(Opening, FirstSlotBlankInTheFileIsCorrectedAsSoonAsTheDialogOpens) {
    struct Case {
        const char* what;
        const char* ini;
        int selection;
    };
    const Case cases[] = {
        {"the first name is chosen", "[GLYPHIX]\nOPTIONA1=0\n", 1},
        // No entry 1 to choose: the list is left without a selection.
        {"an empty catalogue", "[GLYPHIX]\nOPTIONA1=0\n[MOJI ZAHYO]\nZAHYO1=ZAHYO-END\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shownBoxes.clear();
        open(c.ini);
        // The focus on list 1 runs its steps: one message, the list corrected.
        EXPECT_EQ(shownBoxes, (std::vector<ShownBox>{
                                  {dialog, atLeastOne, "GLYPHIX", MB_OK | MB_ICONEXCLAMATION}}));
        EXPECT_EQ(selection(1), c.selection);
        EXPECT_EQ(settings.slotShape[1], c.selection);
        EXPECT_EQ(GetFocus(), item(1002));
        DestroyWindow(dialog);
    }
}

} // namespace
