/*
 * Lays out a fixed table of text lines beside two buttons and runs them as a modal window.
 * showHelp stores the point count before the window exists, and the count serves only to be handed
 * on to showRestrictions. "ＯＫ" sets the done flag that runModalWindow was given.
 */
#include "editor/glyphedh.h"

#include "editor/controls.h"
#include "editor/editor_classes.h"
#include "editor/glyphedz.h"
#include "editor/modal_window.h"

namespace {

struct HelpLine {
    int indent; // levels of 300 twips
    const char* text;
};

// The lines stand 300 twips apart, so these 16 start at 150 to 4650 in a window 5715 high. A
// longer table may need a taller window.
const HelpLine helpLines[] = {
    {0, "基本の動作モードは修正モードです"},
    {0, "新しい文字＆図形登録をする場合はモードの中の登録をクリックする"},
    {1, "※登録文字＆図形は最後に登録されます"},
    {0, "既存の文字＆図形を削除する場合、コンボＢＯＸで選択後、削除をクリックする"},
    {0, "編集"},
    {1, "ﾎﾟｲﾝﾄをずらす場合：ﾎﾟｲﾝﾄ上でｸﾘｯｸし新ﾎﾟｲﾝﾄへドラッグ"},
    {1, "ﾎﾟｲﾝﾄの追加        ：ﾎﾟｲﾝﾄの追加を選択後（★図形の制限を参照★）"},
    {2, "既存の線に追加：追加ﾎﾟｲﾝﾄの前のﾎﾟｲﾝﾄをドラッグし追加ﾎﾟｲﾝﾄへ"},
    {3, "※ﾎﾟｲﾝﾄ番号の小さい方よりドラッグ"},
    {2, "新規の線の最初のポイント：任意の位置でクリック"},
    {3, "※独立で無い場合、必ず図形の内側のﾎﾟｲﾝﾄになります！"},
    {1, "ﾎﾟｲﾝﾄの削除：        ﾎﾟｲﾝﾄの削除を選択後"},
    {2, "削除ﾎﾟｲﾝﾄをクリック"},
    {0, "※登録文字＆図形の最大数は９９です"},
    {0, "※GLYPHEDは最初にINIファイルを全件読み込む為、多少時間がかかります"},
    {0, "説明がまずいと思いますので、とにかくいじり倒して下さい(^_^;)"},
};

constexpr int firstLineTop = 150;
constexpr int lineHeight = 300;

struct Help {
    int pointCount = 0;
    HWND focus = nullptr;
    bool done = false;
};

Help help;

void build(HWND window) {
    int top = firstLineTop;
    for (const HelpLine& line : helpLines) {
        // Indent 0 starts at 240 and indent 2 at 240 + 600 = 840.
        makeTextAt(window, line.text, 240 + 300 * line.indent, top);
        top += lineHeight;
    }
    help.focus = makeControl(window, "BUTTON", "ＯＫ", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 7800,
                             150, 1560, 480);
    makeControl(window, "BUTTON", "図形の制限", BS_PUSHBUTTON | WS_TABSTOP, glyphedhId::rules, 7800,
                750, 1560, 480);
}

LRESULT CALLBACK glyphedhProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        build(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            help.done = true;
        } else if (LOWORD(wParam) == glyphedhId::rules) {
            // The restrictions open over this window with a state of their own. done is left
            // alone, so the help is still there when they close.
            showRestrictions(window, help.pointCount);
        }
        return 0;
    default:
        return modalWindowProc(window, message, wParam, lParam, help.done, help.focus);
    }
}

} // namespace

void registerGlyphedhClass(HINSTANCE instance) {
    registerWindowClass(instance, glyphedhClassName, glyphedhProc);
}

void showHelp(HWND owner, int pointCount) {
    help = Help{};
    help.pointCount = pointCount;
    HWND window = makeModalWindow(owner, glyphedhClassName, "座標設定のヘルプ", 9600, 5715);
    runModalWindow(window, help.focus, &help.done);
}
