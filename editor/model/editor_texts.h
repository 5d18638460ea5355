// The editor's messages that are not the shape rules' own (those come from
// shapeRuleMessage): the fixed texts of the design and the run-time texts
// of this editor, UTF-8.
#pragma once

namespace editorText {

inline constexpr char cannotDeleteAll[] = "全て削除する事は出来ません";
inline constexpr char noFaceAnyMore[] = "面が構成されなくなります！";
inline constexpr char ascendingOrder[] = "昇順に追加しなければなりません！";
inline constexpr char blankName[] = "空白は指定出来ません";

// Names that would not form a record.
inline constexpr char commaInName[] = "半角のカンマ（,）は指定出来ません";
inline constexpr char lineBreakInName[] = "改行や制御文字は指定出来ません";
inline constexpr char blankAroundName[] = "名前の前後に空白は指定出来ません";
inline constexpr char notInCodePage[] = "シフトJISに無い文字は指定出来ません";
inline constexpr char nameTooLong[] = "名前は９バイト（全角は２バイト）までです";
inline constexpr char terminatorName[] = "ZAHYO-END で始まる名前は指定出来ません";

// The records.
inline constexpr char recordLimit[] = "登録文字＆図形の最大数は９９です";
inline constexpr char notEditable[] = "この図形は形式外のため編集出来ません";
inline constexpr char cannotWriteRecord[] = "この図形は記録出来ません（座標の桁が多過ぎます）";
inline constexpr char beyondCapacity[] = "この記録はビューアが扱えないため編集出来ません";
inline constexpr char saveFailed[] = "設定の保存が出来ませんでした";
inline constexpr char fileUnreadable[] = "設定ファイルを読めないため保存しません";
inline constexpr char nothingToWrite[] = "ビューアが扱える記録が無いため保存しません";
inline constexpr char changedOnDisk[] =
    "ファイルの記録が、読み込んだ後にほかのプログラムによって変えられています";
// Asked with "はい", "いいえ" and "キャンセル".
inline constexpr char changedOnDiskQuestion[] =
    "ファイルの記録が、読み込んだ後にほかのプログラムによって変えられています。\n\n"
    "はい：ファイルの記録を読み直します（ここでの変更は捨てます）\n"
    "いいえ：ここでの記録で上書きします\n"
    "キャンセル：保存しません";
inline constexpr char unsavedOnClose[] = "変更が保存されていません。\n保存せずに終了しますか？";
inline constexpr char unregisteredOnClose[] =
    "登録していない図形があります。\n登録せずに終了しますか？";

// Shapes from installed fonts.
inline constexpr char noCharacter[] = "文字を１つ入力して下さい";
inline constexpr char notInFont[] = "このフォントにはこの文字がありません";
inline constexpr char noOutline[] = "この文字には形がありません";
inline constexpr char noShapeFromGlyph[] = "この文字から図形を作れませんでした";
inline constexpr char outlineTooComplex[] = "この文字の輪郭は複雑過ぎます";

} // namespace editorText
