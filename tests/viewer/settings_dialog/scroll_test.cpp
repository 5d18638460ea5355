// The six scroll bars: line and page steps stop only at the end of the range
// they move towards, the thumb codes carry the value, other codes keep it;
// the value is shown and put on the thumb, which the bar keeps in its range.
#include "tests/viewer/settings_dialog/settings_dialog_fixture.h"

#include "viewer/settings/settings.h"

#include <algorithm>
#include <cstring>

namespace {

using Bars = SettingsDialogTest;

struct Bar {
    int id;
    const char* key;
    int32_t* field;
    int shownIn;
    int minimum;
    int maximum;
};

const Bar thickness{1017, "HABA", &settings.thickness, 1014, 0, 30};
const Bar rotation{1018, "STEPRAG", &settings.angleStep, 1012, 0, 30};
const Bar vertical{1019, "SIZE", &settings.verticalSize, 1029, 1, 50};
const Bar horizontal{1044, "SIZEY", &settings.horizontalSize, 1043, 1, 50};
const Bar travel{1020, "SIZEIDO", &settings.travelStep, 1016, 0, 20};
const Bar timer{1028, "TIMER", &settings.timerInterval, 1021, 10, 300};

TEST_F(Bars, StepsStopOnlyAtTheEndTheyMoveTowards) {
    struct Case {
        const Bar* bar;
        const char* loaded; // as the file holds it
        int code;
        int position;
        int32_t after;
    };
    const Case cases[] = {
        {&thickness, "3", SB_PAGELEFT, 0, 0},
        {&thickness, "28", SB_PAGERIGHT, 0, 30},
        {&thickness, "0", SB_LINELEFT, 0, 0},
        {&thickness, "30", SB_LINERIGHT, 0, 30},
        // The rotation's page step is 1.
        {&rotation, "5", SB_PAGELEFT, 0, 4},
        {&rotation, "29", SB_PAGERIGHT, 0, 30},
        {&rotation, "100", SB_LINELEFT, 0, 99},
        {&rotation, "100", SB_LINERIGHT, 0, 30},
        {&vertical, "1", SB_LINELEFT, 0, 1},
        {&vertical, "3", SB_PAGELEFT, 0, 1},
        {&vertical, "48", SB_PAGERIGHT, 0, 50},
        {&horizontal, "50", SB_LINERIGHT, 0, 50},
        {&horizontal, "2", SB_PAGELEFT, 0, 1},
        {&travel, "0", SB_PAGELEFT, 0, 0},
        {&travel, "18", SB_PAGERIGHT, 0, 20},
        {&timer, "5", SB_LINELEFT, 0, 10},
        {&timer, "5", SB_LINERIGHT, 0, 6},
        {&timer, "300", SB_PAGERIGHT, 0, 300},
        {&timer, "12", SB_PAGELEFT, 0, 10},
        // The ends of the 32-bit range step without overflow.
        {&timer, "2147483647", SB_LINELEFT, 0, 2147483646},
        {&timer, "2147483648", SB_LINELEFT, 0, 10},
        {&timer, "2147483648", SB_PAGERIGHT, 0, -2147483643},
        {&timer, "4294967295", SB_LINERIGHT, 0, 0},
        // The thumb codes carry the value; any other code keeps it.
        {&timer, "55", SB_THUMBTRACK, 123, 123},
        {&timer, "55", SB_THUMBPOSITION, 200, 200},
        {&timer, "500", SB_ENDSCROLL, 0, 500},
        {&timer, "55", SB_LEFT, 0, 55},
        {&timer, "55", SB_RIGHT, 0, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bar->key) + "=" + c.loaded + ", code " + std::to_string(c.code));
        // The size bar of 1044 is disabled while the sizes are linked.
        open(std::string("[GLYPHIX]\nSIZES=0\n") + c.bar->key + "=" + c.loaded + "\n");
        scroll(c.bar->id, c.code, c.position);
        EXPECT_EQ(*c.bar->field, c.after);
        EXPECT_EQ(text(c.bar->shownIn), std::to_string(static_cast<uint32_t>(c.after)));
        EXPECT_EQ(thumb(c.bar->id), std::clamp(c.after, c.bar->minimum, c.bar->maximum));
        DestroyWindow(dialog);
    }
}

TEST_F(Bars, OtherWindowsScrollNothing) {
    open("[GLYPHIX]\nTIMER=55\n");
    Settings before = settings;
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0),
                 reinterpret_cast<LPARAM>(item(1002)));
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    EXPECT_EQ(std::memcmp(&before, &settings, sizeof settings), 0);
}

TEST_F(Bars, LinkedSizesFollowTheVerticalBarWhileTheHorizontalThumbStays) {
    open("[GLYPHIX]\nSIZES=1\nSIZE=10\nSIZEY=10\n");
    scroll(1019, SB_THUMBPOSITION, 25);
    EXPECT_EQ(settings.verticalSize, 25);
    EXPECT_EQ(settings.horizontalSize, 25);
    EXPECT_EQ(text(1043), "25");
    EXPECT_EQ(thumb(1044), 10);
    EXPECT_FALSE(enabled(1044));
    click(1041); // unlinked: the horizontal thumb goes to the size
    EXPECT_EQ(settings.sizeSync, 0);
    EXPECT_TRUE(enabled(1044));
    EXPECT_EQ(thumb(1044), 25);
    scroll(1044, SB_LINELEFT);
    scroll(1019, SB_LINERIGHT);
    EXPECT_EQ(settings.horizontalSize, 24);
    EXPECT_EQ(settings.verticalSize, 26);
    click(1041); // linked again: the horizontal size takes the vertical one
    EXPECT_EQ(settings.sizeSync, 1);
    EXPECT_EQ(settings.horizontalSize, 26);
    EXPECT_EQ(text(1043), "26");
    EXPECT_EQ(thumb(1044), 24);
    EXPECT_FALSE(enabled(1044));
}

} // namespace
