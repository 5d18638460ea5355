// Child windows of a top-level window outside dialogs: a child of a
// program's class and a button its parent draws have surfaces of their own,
// the system's controls none; the presenter hears of every child; a static
// asks its parent for its colours; a button drawn by its parent is asked
// for its picture in each state and clicks as Windows' buttons do.
#include "tests/platform/user/child_fixture.h"
#include "tests/platform/user/recording_presenter.h"

#include "platform/gdi/surface.h"
#include "platform/user/presented_controls.h"
#include "platform/user/window_surface.h"

#include <cstring>

namespace {

// Rows lie one after another from the top, so in a pane 40 wide the pixel (3, 2) is entry 2 * 40 +
// 3 = 83. Nothing checks the coordinates: they must lie inside the window.
uint32_t pixelOf(HWND window, int x, int y) {
    GdiPixels pixels{};
    EXPECT_TRUE(gdiBitmapPixels(userWindowBackBuffer(window), &pixels));
    return pixels.pixels[y * pixels.width + x];
}

TEST_F(ChildWindows, AChildThatDrawsItselfHasASurfaceTheSystemsControlsHaveNone) {
    RecordingPresenter presenter;
    HWND pane = child(paneClass, "", 0, 10, 20, 40, 30, 1);
    HWND drawn = child("BUTTON", "", BS_OWNERDRAW, 60, 20, 40, 30, 2);
    HWND text = child("STATIC", "text", SS_LEFT, 110, 20, 40, 30, 3);
    // Class alone does not decide this: the static gets no device context at all, while the
    // owner-drawn BUTTON has a buffer like the pane's.
    EXPECT_EQ(GetDC(text), nullptr);
    EXPECT_NE(userWindowBackBuffer(drawn), nullptr);

    HDC dc = GetDC(pane);
    ASSERT_NE(dc, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT corner{0, 0, 4, 3};
    FillRect(dc, &corner, red);
    ReleaseDC(pane, dc);
    DeleteObject(red);
    // (3, 2) is the last pixel inside the 4 by 3 corner. Pixels hold red in the high byte,
    // 0xFF0000, whereas the COLORREF from RGB(255, 0, 0) is 0x0000FF.
    EXPECT_EQ(pixelOf(pane, 3, 2), 0xFF0000u);
    EXPECT_EQ(pixelOf(pane, 4, 2), 0u); // FillRect leaves the right edge out
    EXPECT_EQ(pixelOf(pane, 3, 3), 0u); // and the bottom one
    ASSERT_FALSE(presenter.presented.empty());
    EXPECT_EQ(presenter.presented.back().window, pane);
    // Only the part drawn on is presented, 4 by 3, not the whole 40 by 30 pane.
    RECT area = presenter.presented.back().area;
    EXPECT_EQ(area.right, 4);
    EXPECT_EQ(area.bottom, 3);

    // Hidden with its parent, it shows nothing.
    presenter.presented.clear();
    // The record was emptied just before, so neither the hiding nor the fill after it may present
    // anything.
    ShowWindow(parent, SW_HIDE);
    dc = GetDC(pane);
    RECT all{0, 0, 40, 30};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(pane, dc);
    EXPECT_TRUE(presenter.presented.empty());
}

TEST_F(ChildWindows, ThePresenterHearsOfEveryChildOfATopLevelWindow) {
    // Has to exist before the child is created, or the '+' would go unrecorded.
    RecordingPresenter presenter;
    HWND button = child("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 60, 20, 1);
    ASSERT_FALSE(presenter.children.empty());
    EXPECT_EQ(presenter.children[0], std::make_pair('+', button)); // then shown
    presenter.children.clear();
    MoveWindow(button, 20, 10, 60, 20, TRUE);
    SetWindowTextA(button, "Go");
    EnableWindow(button, FALSE);
    ShowWindow(button, SW_HIDE);
    // One '~' for each of the four calls above: move, caption, disable, hide. A call that reported
    // twice or not at all would break the count.
    ASSERT_EQ(presenter.children.size(), 4u);
    for (const auto& [what, window] : presenter.children) {
        EXPECT_EQ(what, '~');
        EXPECT_EQ(window, button);
    }
    // The '~' only names the window; what changed is read here, and one record shows the outcome
    // of all four calls.
    PresentedControl record{};
    ASSERT_TRUE(presentedControl(button, &record));
    EXPECT_EQ(record.kind, PresentedControlKind::PushButton);
    EXPECT_EQ(record.text, "Go");
    EXPECT_EQ(record.rect.left, 20);
    EXPECT_FALSE(record.enabled);
    EXPECT_FALSE(record.visible);
    presenter.children.clear();
    DestroyWindow(button);
    // Destroying reports '-' alone, with no change reported ahead of it.
    ASSERT_EQ(presenter.children.size(), 1u);
    EXPECT_EQ(presenter.children[0], std::make_pair('-', button));
}

TEST_F(ChildWindows, AStaticAsksItsParentForItsColoursWhenItPaints) {
    HWND plain = child("STATIC", "plain", SS_LEFT, 10, 10, 60, 20, 1);
    HWND red = child("STATIC", "red", SS_LEFT, 10, 40, 60, 20, 2);
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    // Captures the test's locals by reference, which are gone once the body ends; the fixture's
    // TearDown drops the reaction before it destroys the parent, so no late message reaches them.
    // Leaving handled false passes the message on to DefWindowProcA, which is how the plain static
    // gets its default colours.
    parentReaction = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam, bool* handled) {
        if (message != WM_CTLCOLORSTATIC || reinterpret_cast<HWND>(lParam) != red) {
            return LRESULT{0};
        }
        *handled = true;
        // The answer comes in two parts: the text colour is set on the device context in wParam,
        // and the background is the brush returned. The record's textColour and backgroundColour
        // are checked against these.
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
        return reinterpret_cast<LRESULT>(yellow);
    };
    // The colours are asked for during painting, so the queue must be run before the records are
    // read.
    pump();
    PresentedControl record{};
    ASSERT_TRUE(presentedControl(red, &record));
    EXPECT_TRUE(record.coloured);
    EXPECT_EQ(record.textColour, RGB(255, 0, 0));
    EXPECT_TRUE(record.hasBackground);
    EXPECT_EQ(record.backgroundColour, RGB(255, 255, 0));
    // Left to the default, a static has the system's text on the face of
    // buttons.
    ASSERT_TRUE(presentedControl(plain, &record));
    EXPECT_EQ(record.textColour, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(record.backgroundColour, GetSysColor(COLOR_BTNFACE));
    // The brush remains the parent's after it is returned, so the test deletes it, once the
    // painting and the checks are done.
    DeleteObject(yellow);
}

struct Drawn {
    UINT state;
    RECT rect;
};

TEST_F(ChildWindows, AButtonDrawnByItsParentIsAskedForItsPictureAndClicksAsWindowsButtonsDo) {
    HWND button = child("BUTTON", "", BS_OWNERDRAW, 10, 10, 50, 20, 7);
    std::vector<Drawn> drawn;
    parentReaction = [&](HWND, UINT message, WPARAM, LPARAM lParam, bool* handled) {
        if (message == WM_DRAWITEM) {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            EXPECT_EQ(item->CtlType, static_cast<UINT>(ODT_BUTTON));
            EXPECT_EQ(item->CtlID, 7u);
            EXPECT_EQ(item->hwndItem, button);
            EXPECT_NE(item->hDC, nullptr);
            // The state and rectangle are copied out because the structure behind lParam is only
            // good while the message is handled.
            drawn.push_back({item->itemState, item->rcItem});
            *handled = true;
            // Both returns are spelled as LRESULT because a lambda without a stated return type
            // must deduce the same type from each.
            return LRESULT{TRUE};
        }
        return LRESULT{0};
    };
    pump();
    // Creation leads to a single drawing, with state 0: neither pressed nor focused.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].state, 0u);
    EXPECT_EQ(drawn[0].rect.right, 50);
    EXPECT_EQ(drawn[0].rect.bottom, 20);

    struct Step {
        UINT message;
        int x, y;
        UINT state; // the state drawn after the step
    };
    // The steps build on one another and must stay in order. The press gives the button the focus
    // and the pressed look; x = 80 is past its width of 50, so ODS_SELECTED goes and ODS_FOCUS
    // stays; x = 6 brings the pressed look back.
    const Step pressAndLeave[] = {
        {WM_LBUTTONDOWN, 5, 5, ODS_SELECTED | ODS_FOCUS},
        {WM_MOUSEMOVE, 80, 5, ODS_FOCUS}, // off the button: no longer held down
        {WM_MOUSEMOVE, 6, 5, ODS_SELECTED | ODS_FOCUS},
    };
    for (const Step& step : pressAndLeave) {
        // Emptied for each step so that the last drawing checked must come from that step; a step
        // may draw more than once.
        drawn.clear();
        // wParam is 0, without MK_LBUTTON even on the moves, so the button has to remember the
        // press by itself. The message goes straight to its procedure; pump then lets the repaint
        // happen.
        SendMessageA(button, step.message, 0, MAKELPARAM(step.x, step.y));
        pump();
        ASSERT_FALSE(drawn.empty()) << step.x;
        EXPECT_EQ(drawn.back().state, step.state) << step.x;
    }
    EXPECT_EQ(GetCapture(), button);
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(6, 5));
    EXPECT_EQ(GetCapture(), nullptr);
    // BN_CLICKED is 0, so the comparison is with a list of one element, not with a value that
    // could pass for nothing. Reading also takes every WM_COMMAND out of the record, so the check
    // after the second press sees only what that press caused.
    EXPECT_EQ(notifications(7), std::vector<int>{BN_CLICKED});
    // Let go off the button: no click.
    SendMessageA(button, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    // y = 50 is below the button's height of 20.
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 50));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 50));
    EXPECT_TRUE(notifications(7).empty());
}

TEST_F(ChildWindows, WindowsAreFoundByClassCaptionAndOwner) {
    // For a WS_POPUP window the parent argument names the owner. It is made before the pane, yet
    // GW_CHILD below must give the pane.
    HWND owned = CreateWindowExA(0, parentClass, "owned", WS_POPUP, 0, 0, 10, 10, parent, nullptr,
                                 nullptr, nullptr);
    HWND pane = child(paneClass, "", 0, 10, 20, 40, 30, 1);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), parent);
    EXPECT_EQ(GetWindow(parent, GW_OWNER), nullptr);
    EXPECT_EQ(GetParent(owned), nullptr); // owned, not a child
    EXPECT_EQ(GetWindow(parent, GW_CHILD), pane);
    // Class names match without regard to case; a null class or caption, as in the next two
    // searches, matches any.
    EXPECT_EQ(FindWindowA("childtestparent", "owned"), owned);
    EXPECT_EQ(FindWindowA(nullptr, "parent"), parent);
    EXPECT_EQ(FindWindowA(paneClass, nullptr), nullptr); // children are not searched

    char name[64] = "";
    EXPECT_EQ(GetClassNameA(pane, name, sizeof name), static_cast<int>(std::strlen(paneClass)));
    EXPECT_STREQ(name, paneClass);
    HWND button = child("button", "OK", BS_PUSHBUTTON, 60, 20, 40, 30, 2);
    GetClassNameA(button, name, sizeof name);
    EXPECT_STREQ(name, "Button"); // as the system registered it
    // The size counts the terminating null, so 3 leaves room for two characters, and the result is
    // the number copied without it.
    EXPECT_EQ(GetClassNameA(button, name, 3), 2);
    EXPECT_STREQ(name, "Bu");
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE)),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON));
    EXPECT_EQ(GetWindowLongA(button, GWL_ID), 2);
    // As Windows makes them: a top-level window clips its siblings, a
    // field's border is the client's sunken edge.
    EXPECT_NE(GetWindowLongA(parent, GWL_STYLE) & WS_CLIPSIBLINGS, 0);
    HWND field = child("EDIT", "", WS_BORDER, 60, 60, 40, 20, 3);
    EXPECT_EQ(GetWindowLongA(field, GWL_STYLE) & WS_BORDER, 0);
    EXPECT_NE(GetWindowLongA(field, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    POINT corners[2] = {{0, 0}, {5, 5}};
    // The button is at (60, 20) and the pane at (10, 20) in the same parent, so points move by
    // (50, 0): (5, 5) becomes (55, 5). The result packs the x shift in the low word and the y
    // shift in the high one.
    EXPECT_EQ(MapWindowPoints(button, pane, corners, 2), MAKELONG(50, 0));
    EXPECT_EQ(corners[1].x, 55);
    EXPECT_EQ(corners[1].y, 5);

    POINT at{0, 0};
    ClientToScreen(pane, &at);
    EXPECT_EQ(at.x, 110); // the parent's client at 100, 50; the pane at 10, 20 in it
    EXPECT_EQ(at.y, 70);
    ScreenToClient(pane, &at);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    RECT outer{0, 0, 200, 100};
    // Grows the wanted client area to the outer size; left and top may turn negative, so the width
    // and height below are taken as differences. The window made from them must give back a client
    // of 200 by 100.
    AdjustWindowRectEx(&outer, WS_CAPTION, FALSE, 0);
    RECT client{};
    HWND framed =
        CreateWindowExA(0, parentClass, "framed", WS_CAPTION, 0, 0, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, nullptr, nullptr);
    GetClientRect(framed, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
    // This window has no owner, so the fixture's destroying of parent would not take it along, and
    // later searches could still find it.
    DestroyWindow(framed);
    DestroyWindow(owned);
}

} // namespace
