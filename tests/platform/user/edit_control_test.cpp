// The one-line edit field: what is typed (code page 932 bytes in WM_CHAR, a
// two-byte character in two of them, the input method's WM_IME_CHAR) and
// what the presenter's field reports become its text in the user
// interface's UTF-8; the text limit counts code page 932 bytes and refuses
// what goes beyond it; every change tells the parent.
#include "tests/platform/user/child_fixture.h"

#include "platform/user/dialog_system.h"

#include <string>

namespace {

class EditField : public ChildWindows {
  protected:
    void SetUp() override {
        ChildWindows::SetUp();
        edit = child("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 120, 24, 5);
        pump();
        childEvents.clear();
    }
    std::string text() const {
        char buffer[64];
        GetWindowTextA(edit, buffer, sizeof buffer);
        return buffer;
    }
    void type(std::initializer_list<BYTE> bytes) {
        for (BYTE b : bytes) {
            SendMessageA(edit, WM_CHAR, b, 1);
        }
    }
    HWND edit = nullptr;
};

TEST_F(EditField, TypedCharactersAndTheInputMethodsBuildTheText) {
    type({'A', 0x82, 0xB3});                    // "A", then さ in two messages
    SendMessageA(edit, WM_IME_CHAR, 0x82F1, 1); // ん
    EXPECT_EQ(text(), "Aさん");
    EXPECT_EQ(notifications(5),
              (std::vector<int>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    type({VK_BACK}); // the whole character before the caret
    EXPECT_EQ(text(), "Aさ");
    SendMessageA(edit, EM_SETSEL, 0, 1);
    type({'B'});
    EXPECT_EQ(text(), "Bさ");
    DWORD start = 9, end = 9;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 1u);
}

TEST_F(EditField, TheLimitCountsCodePage932BytesAndRefusesWhatGoesBeyondIt) {
    SendMessageA(edit, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 5);
    type({0x82, 0xB3, 0x82, 0xF1, 'A'}); // さん and A: 5 bytes
    EXPECT_EQ(text(), "さんA");
    notifications(5);
    type({'B'});
    EXPECT_EQ(text(), "さんA");
    EXPECT_EQ(notifications(5), std::vector<int>{EN_MAXTEXT});
    // The presenter's field: a text beyond the limit is refused, a shorter
    // one taken in turn with the queue.
    userEditChanged(edit, "さんかく", 12);
    pump();
    EXPECT_EQ(text(), "さんA");
    EXPECT_EQ(notifications(5), std::vector<int>{EN_MAXTEXT});
    userEditChanged(edit, "かく", 3);
    userEditChanged(edit, "かくB", 7); // only the latest report counts
    pump();
    EXPECT_EQ(text(), "かくB");
    EXPECT_EQ(notifications(5), (std::vector<int>{EN_UPDATE, EN_CHANGE}));
    // The program itself may set more; the user may then only shorten it.
    SetWindowTextA(edit, "abcdefgh");
    userEditChanged(edit, "abcdefg", 7);
    pump();
    EXPECT_EQ(text(), "abcdefg");
}

TEST_F(EditField, TheProgramsTextIsKeptAsTheUserInterfaceShowsIt) {
    SetWindowTextA(edit, "\x82\xb3\x82\xf1"); // さん in code page 932
    EXPECT_EQ(text(), "さん");
    EXPECT_EQ(notifications(5), (std::vector<int>{EN_UPDATE, EN_CHANGE}));
    SetWindowTextA(edit, "かく");
    EXPECT_EQ(text(), "かく");

    HWND fixed = child("EDIT", "fixed", ES_READONLY, 10, 40, 120, 24, 6);
    SendMessageA(fixed, WM_CHAR, 'x', 1);
    userEditChanged(fixed, "fixe", 4);
    pump();
    char buffer[16];
    GetWindowTextA(fixed, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "fixed");
}

} // namespace
