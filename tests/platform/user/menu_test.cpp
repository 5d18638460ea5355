// Menus: resources by name, marks by command through the pop-ups, the
// standard system menu and its states, the menu bar's share of the window.
#include "platform/user/menu_resources.h"
#include "platform/user/presented_records.h"
#include "platform/user/window_metrics.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// clang-format off
const MenuTemplateItem barItems[] = {
    {MF_POPUP, 0, "File"},
        {MF_STRING, 10, "Open"},
        {MF_SEPARATOR, 0, nullptr},
        {MF_STRING | MF_END, 11, "Quit"},
    {MF_STRING, 20, "Go"},
    {MF_POPUP | MF_END, 0, "View"},
        {MF_STRING | MF_CHECKED | MF_END, 30, "Tilt"},
};
// Neither the pop-up nor the bar is ended here. In `barItems`, Quit ends File, Tilt ends View, and
// the MF_END on View itself ends the bar, although View's own items still follow it.
const MenuTemplateItem unfinished[] = {
    {MF_POPUP, 0, "File"},
        {MF_STRING, 10, "Open"},
};
// clang-format on

const MenuResource resources[] = {
    {"BARMENU", barItems, sizeof barItems / sizeof barItems[0]},
    {"BROKEN", unfinished, sizeof unfinished / sizeof unfinished[0]},
};

// Holds the lParam of each WM_SIZE sent to any window of the test class, width in the low word and
// height in the high one. Tests clear it again just before the step they measure.
std::vector<UINT> sizes;

// Records and then passes everything on, because the tests of system commands and Alt+F4 rely on
// the default procedure to act.
LRESULT CALLBACK menuTestProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        // The cast keeps the low 32 bits, which hold both sizes; the expected MAKELPARAM value is
        // cast the same way before it is compared.
        sizes.push_back(static_cast<UINT>(lParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class Menus : public ::testing::Test {
  protected:
    // Runs once for the suite. The count passed with `resources` must match its entries; the array
    // is static, so it outlives every test.
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = menuTestProc;
        windowClass.lpszClassName = "MenuTestWindow";
        RegisterClassA(&windowClass);
        setMenuResources(resources, 2);
    }
    void SetUp() override {
        sizes.clear();
        // WS_OVERLAPPEDWINDOW brings the system menu, the sizing border and both boxes, which the
        // system menu tests need. Without WS_VISIBLE the window starts hidden and in its normal
        // state.
        window = CreateWindowExA(0, "MenuTestWindow", "", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                                 nullptr, nullptr, nullptr, nullptr);
    }
    // Also runs after tests that closed the window themselves, so the handle may be stale here and
    // the result is ignored.
    void TearDown() override { DestroyWindow(window); }
    HWND window = nullptr;
};

std::string textOf(HMENU menu, int position) {
    PresentedMenuItem item;
    return presentedMenuItem(menu, position, &item) ? item.text : "<none>";
}

TEST_F(Menus, LoadMenuFindsResourcesWithoutRegardToCase) {
    HMENU bar = LoadMenuA(nullptr, "barmenu");
    ASSERT_NE(bar, nullptr);
    // Only the bar's own items count: the seven template rows make three here, three in File and
    // one in View.
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetMenuItemID(bar, 1), 20u);
    EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1)); // a pop-up
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    // Read by position, since a separator has no command to find it by.
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(textOf(file, 2), "Quit");
    // Command 30 sits inside View but is asked for through the bar, so the search has to go down
    // into pop-ups; the mark comes from the template.
    EXPECT_EQ(GetMenuState(bar, 30, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr);

    EXPECT_EQ(LoadMenuA(nullptr, "NOSUCHMENU"), nullptr);
    EXPECT_EQ(LoadMenuA(nullptr, "BROKEN"), nullptr); // no item ends the pop-up
    // MAKEINTRESOURCEA makes a small number look like a pointer. It has to be recognised before
    // any name comparison, as reading text at address 1 would crash.
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(1)), nullptr);

    // A destroyed menu takes its pop-ups with it; their handles go stale.
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(GetMenuItemCount(file), -1);
    EXPECT_FALSE(DestroyMenu(bar));
}

// All steps work on one menu, so their order matters: an expected mark may be the one an earlier
// step left behind.
TEST_F(Menus, CheckMenuItemReturnsThePreviousMark) {
    HMENU bar = LoadMenuA(nullptr, "BARMENU");
    struct Step {
        UINT item;
        UINT flags;
        DWORD previous;
    };
    // Item 11 starts unmarked, so its three rows return unchecked, checked, checked. Item 30
    // starts marked by the template. Position 7 is past the bar's last position, 2.
    const Step steps[] = {
        {11, MF_BYCOMMAND | MF_CHECKED, MF_UNCHECKED}, // found inside a pop-up
        {11, MF_BYCOMMAND | MF_CHECKED, MF_CHECKED},
        {11, MF_BYCOMMAND | MF_UNCHECKED, MF_CHECKED},
        {30, MF_BYCOMMAND | MF_UNCHECKED, MF_CHECKED},
        {1, MF_BYPOSITION | MF_CHECKED, MF_UNCHECKED}, // "Go", by its place
        {99, MF_BYCOMMAND | MF_CHECKED, static_cast<DWORD>(-1)},
        {0, MF_BYCOMMAND | MF_CHECKED, static_cast<DWORD>(-1)}, // separators have no command
        {7, MF_BYPOSITION | MF_CHECKED, static_cast<DWORD>(-1)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        EXPECT_EQ(CheckMenuItem(bar, step.item, step.flags), step.previous);
    }
    // The step for position 1 marked "Go", whose command is 20, so both ways of naming an item
    // reach the same one.
    EXPECT_EQ(GetMenuState(bar, 20, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    DestroyMenu(bar);
    // MF_BYCOMMAND is zero, so leaving it out still means a lookup by command. A stale menu gives
    // the same -1 as an unknown item.
    EXPECT_EQ(CheckMenuItem(bar, 20, MF_CHECKED), static_cast<DWORD>(-1));
}

TEST_F(Menus, SystemMenuHasTheStandardEntriesEnabledAsTheStateAllows) {
    HMENU system = GetSystemMenu(window, FALSE);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(GetSystemMenu(window, FALSE), system); // the window's one copy
    const char* texts[] = {"元のサイズに戻す(&R)", "移動(&M)", "サイズ変更(&S)",    "最小化(&N)",
                           "最大化(&X)",           "",         "閉じる(&C)\tAlt+F4"};
    // The zero stands for the separator: it counts towards the seven, but the loop compares
    // neither its text nor its id.
    const UINT ids[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
    ASSERT_EQ(GetMenuItemCount(system), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        if (ids[i] != 0) {
            EXPECT_EQ(textOf(system, i), texts[i]);
            EXPECT_EQ(GetMenuItemID(system, i), ids[i]);
        }
    }
    // The loop above has confirmed these ids. That matters because the -1 for a missing item has
    // every bit set and would pass for grayed.
    auto grayed = [&](UINT id) {
        return (GetMenuState(system, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    // The window is neither minimised nor maximised, so there is nothing to restore, while moving
    // and maximising remain possible.
    EXPECT_TRUE(grayed(SC_RESTORE));
    EXPECT_FALSE(grayed(SC_MOVE));
    EXPECT_FALSE(grayed(SC_MAXIMIZE));

    // A window without a system menu style has none.
    HWND popup = CreateWindowExA(0, "MenuTestWindow", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr,
                                 nullptr, nullptr);
    EXPECT_EQ(GetSystemMenu(popup, FALSE), nullptr);
    DestroyWindow(popup);

    // Reverting drops the copy: the next one is fresh.
    AppendMenuA(system, MF_STRING, 1, "mine");
    // The revert call returns no menu, and `system` must not be used after it. Had the copy
    // survived, the count below would be eight, with "mine" in it.
    EXPECT_EQ(GetSystemMenu(window, TRUE), nullptr);
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window, FALSE)), 7);
}

TEST_F(Menus, AttachingAndDetachingABarResizesTheClientArea) {
    RECT before{};
    GetClientRect(window, &before);
    RECT outerBefore{};
    GetWindowRect(window, &outerBefore);
    HMENU bar = LoadMenuA(nullptr, "BARMENU");
    // Drops sizes logged while the window was created, so that the counts below belong to SetMenu
    // alone.
    sizes.clear();
    ASSERT_TRUE(SetMenu(window, bar));
    EXPECT_EQ(GetMenu(window), bar);
    RECT with{};
    GetClientRect(window, &with);
    // The bar is taken from the client height. The outer rectangle and the client width stay as
    // they were.
    EXPECT_EQ(with.bottom, before.bottom - currentMenuBarHeight());
    EXPECT_EQ(with.right, before.right);
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.bottom, outerBefore.bottom);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], static_cast<UINT>(MAKELPARAM(with.right, with.bottom)));

    ASSERT_TRUE(SetMenu(window, nullptr));
    RECT without{};
    GetClientRect(window, &without);
    EXPECT_EQ(without.bottom, before.bottom);
    // The list was not cleared in between: one size came from attaching the bar and one from
    // detaching it.
    EXPECT_EQ(sizes.size(), 2u);
    // Detaching does not destroy a menu, so the bar still has to be freed here.
    DestroyMenu(bar);
    EXPECT_FALSE(SetMenu(window, bar)); // a destroyed menu cannot be attached
}

TEST_F(Menus, DefaultSystemCommandsMinimiseMaximiseRestoreAndClose) {
    ShowWindow(window, SW_SHOW);
    RECT normal{};
    GetWindowRect(window, &normal);
    // Forgets any size from showing the window, so that the later check can only be met by
    // maximising.
    sizes.clear();
    SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    HMENU system = GetSystemMenu(window, FALSE);
    RECT maximised{};
    GetWindowRect(window, &maximised);
    EXPECT_GT(maximised.right - maximised.left, normal.right - normal.left);
    ASSERT_FALSE(sizes.empty());
    SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    RECT restored{};
    GetWindowRect(window, &restored);
    EXPECT_EQ(restored.left, normal.left);
    EXPECT_EQ(restored.right, normal.right);
    SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // A minimised window still counts as visible; only hiding it would change that.
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_NE(system, nullptr);

    // The low four bits of a system command are the system's own.
    SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE | 3, 0);
    // SC_CLOSE is 0xF060, so the command sent was 0xF063; masking with 0xFFF0 gives SC_CLOSE back.
    // The default close then destroys the window within SendMessageA.
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(Menus, AltF4ClosesTheWindow) {
    SendMessageA(window, WM_SYSKEYDOWN, VK_F4, 0); // without Alt: nothing
    EXPECT_TRUE(IsWindow(window));
    // Bit 29 of lParam is the context code, set while Alt is held. The key is sent, not posted, so
    // the window must be gone on return without any message loop.
    SendMessageA(window, WM_SYSKEYDOWN, VK_F4, 1 << 29);
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
