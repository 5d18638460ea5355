/*
 * Shows the operating instructions as one label for each entry of a table, stacked downwards,
 * beside a button that closes the window and one that opens the restrictions window above it.
 */
#include "editor/glyphedh.h"

#include "editor/editor_look.h"
#include "editor/glyphedz.h"
#include "editor/twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct HelpLine {
    int indent; // levels of 300 twips
    const char* text;
};

// Order here is order on screen. The sixteenth and last entry starts at 150 + 15 * 300 = 4650
// twips in a window 5715 high, so only a few more fit.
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

} // namespace

GLYPHEDH::GLYPHEDH(int pointCount, QWidget* parent) : QDialog(parent) {
    setWindowTitle("座標設定のヘルプ");
    makeFixedDialog(this);
    sizeWindowInTwips(this, 9600, 5715);

    int top = firstLineTop;
    for (const HelpLine& line : helpLines) {
        auto* label = new QLabel(line.text, this);
        // An entry of level 2 starts at 240 + 300 * 2 = 840 twips.
        placeAtTwips(label, 240 + 300 * line.indent, top);
        top += lineHeight;
    }

    auto* okButton = new QPushButton("ＯＫ", this);
    placeInTwips(okButton, 7800, 150, 1560, 480);
    okButton->setDefault(true);
    auto* rulesButton = new QPushButton("図形の制限", this);
    placeInTwips(rulesButton, 7800, 750, 1560, 480);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // pointCount is captured by value because the constructor's argument is gone by the time of a
    // click. exec returns only when the window is closed, so the dialog can live on the stack.
    connect(rulesButton, &QPushButton::clicked, this, [this, pointCount] {
        GLYPHEDZ rules(pointCount, this);
        rules.exec();
    });
}
