// The shape lists: the steps that run on every notification of a list.
#include "tests/viewer/settings_dialog/settings_dialog_fixture.h"

#include "platform/user/dialog_system.h"
#include "viewer/settings/settings.h"

namespace {

using Lists = SettingsDialogTest;

// Builds a file that sets only the first slots. Slots left out take their defaults, which are
// blank except for slots 1 and 2, so a caller should give at least two values to know the whole
// state.
std::string shapes(const std::vector<int>& values) {
    std::string ini = "[GLYPHIX]\n";
    for (size_t i = 0; i < values.size(); ++i) {
        ini += "OPTIONA" + std::to_string(i + 1) + "=" + std::to_string(values[i]) + "\n";
    }
    return ini;
}

// A blank is turned into shape 1 when the next list is filled, and a shape is turned back into
// blank when the list before it is blank. List 9 has no successor, so its blank stands. List 1 may
// not be blank at all and has its own message, even though list 2 is filled in that case.
TEST_F(Lists, BlanksBeforeAFilledSlotAreCorrectedWithAMessage) {
    struct Case {
        const char* what;
        std::vector<int> loaded; // OPTIONA1 onwards
        int slot;
        int chosen;
        int after; // the list's selection, and the slot's shape
        std::string message;
    };
    const Case cases[] = {
        {"blank in list 3 while list 4 holds a shape", {1, 2, 3, 4}, 3, 0, 1, noGap},
        {"a shape in list 5 while list 4 is blank", {1, 2, 3, 0}, 5, 7, 0, noGap},
        {"blank in list 8 while list 9 holds a shape", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 8, 0, 1, noGap},
        {"blank in list 9, the last", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 9, 0, 0, ""},
        {"a shape in list 2 after a filled list 1", {1, 0}, 2, 7, 7, ""},
        {"blank in list 1", {1, 2}, 1, 0, 1, atLeastOne},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(shapes(c.loaded));
        // Drops anything shown while opening, so only the boxes caused by the choice are compared.
        shownBoxes.clear();
        choose(c.slot, c.chosen);
        EXPECT_EQ(selection(c.slot), c.after);
        EXPECT_EQ(settings.slotShape[c.slot], c.after);
        std::vector<ShownBox> expected;
        // An empty message means that no box may appear. Comparing the whole vector also catches a
        // second box.
        if (!c.message.empty()) {
            expected.push_back({dialog, c.message, "GLYPHIX", MB_OK | MB_ICONEXCLAMATION});
        }
        EXPECT_EQ(shownBoxes, expected);
        DestroyWindow(dialog);
    }
}

// The count changes in two cases: list n goes blank while the count is n, giving n - 1, or list n
// gets a shape while the count is n - 1, giving n. In the second case, blanking list 4 leaves the
// count at 2, and only the shape in list 3 raises it to 3. List 4 must be blanked before list 3,
// or the gap correction would step in.
TEST_F(Lists, CountFollowsOnlyTheListAtItsBoundary) {
    struct Step {
        int slot;
        int chosen;
        int count;
    };
    struct Case {
        const char* what;
        const char* ini;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"slots 1 to 3 filled, count 3",
         "[GLYPHIX]\nOPTIONA1=1\nOPTIONA2=2\nOPTIONA3=3\nOPTIONN=3\n",
         {{3, 0, 2}, {3, 5, 3}, {4, 6, 4}}},
        // Never recomputed from the lists as a whole.
        {"a count that does not match the lists",
         "[GLYPHIX]\nOPTIONA1=1\nOPTIONA2=2\nOPTIONA3=3\nOPTIONA4=4\nOPTIONN=2\n",
         {{4, 0, 2}, {2, 9, 2}, {3, 0, 2}, {3, 8, 3}, {2, 3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.ini);
        for (const Step& step : c.steps) {
            choose(step.slot, step.chosen);
            EXPECT_EQ(settings.slotCount, step.count);
            EXPECT_EQ(text(1022), std::to_string(step.count));
        }
        EXPECT_TRUE(shownBoxes.empty());
        DestroyWindow(dialog);
    }
}

TEST_F(Lists, EveryNotificationRunsTheStepsOfItsList) {
    open("[GLYPHIX]\nOPTIONA1=1\nOPTIONA2=2\nOPTIONA3=60\nOPTIONN=3\nCOLORS=1\n");
    // A list without a selection reports -1, which counts as a shape.
    notify(3, CBN_SETFOCUS);
    EXPECT_EQ(settings.slotShape[3], -1);
    EXPECT_EQ(settings.slotCount, 3);
    // Its colour selector follows perSlotColours, blank or not.
    EnableWindow(item(1047), FALSE);
    // Losing the focus changes no selection, yet it enables the selector of slot 3 again because
    // COLORS is 1.
    notify(3, CBN_KILLFOCUS);
    EXPECT_TRUE(IsWindowEnabled(item(1047)));
    choose(3, 0);
    EXPECT_TRUE(IsWindowEnabled(item(1047)));
    EXPECT_EQ(settings.slotCount, 2);
    EXPECT_TRUE(shownBoxes.empty());
}

TEST_F(Lists, TheUsersChoiceThroughTheListItselfShowsOneMessage) {
    open("[GLYPHIX]\nOPTIONA1=1\nOPTIONA2=2\nOPTIONA3=3\nOPTIONA4=4\nOPTIONN=4\n");
    HWND list = item(1004);
    // Pressed, dropped, blank chosen, closed: every notification runs the
    // steps, the first correction ends the gap, the others see none.
    userControlPressed(list);
    userComboDroppedDown(list);
    userComboChose(list, 0);
    userComboClosedUp(list);
    MSG msg;
    // Delivers what the user's actions left in the queue, offering each message to the dialog
    // first as a modal loop does, so late notifications are counted too.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageA(dialog, &msg)) {
            DispatchMessageA(&msg);
        }
    }
    EXPECT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(selection(3), 1);
    EXPECT_EQ(settings.slotShape[3], 1);
    EXPECT_EQ(settings.slotCount, 4);
}

} // namespace
