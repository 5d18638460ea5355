// The settings dialog SETTINGDIALOG (language Japanese): the shapes of the
// nine slots in the top row, with the colour selector of each slot above its
// list; below, the motion mode, the thickness, the rotation step, the sizes,
// the travel step, the timer interval and the colours, then OK and Cancel.
// Places and sizes are dialog units; the order is the tab and stacking order.
#include "viewer/resources/dialog_resource.h"

#include "platform/user/dialog_resources.h"

namespace {

// Every style in the table below builds on this one: WS_CHILD places the control inside the
// dialog, and WS_VISIBLE shows it together with the dialog.
constexpr DWORD control = WS_CHILD | WS_VISIBLE;
// The height of 112 in the rows is that of the opened list. It reaches from 20 down to 132, over
// the controls below, only while the list is dropped down. CBS_DROPDOWNLIST allows no typed text,
// so a choice is one of the list's entries.
constexpr DWORD shapeList = control | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;
// An automatic radio button clears the others of its group when it is clicked, so chooseColour
// only has to record the code.
constexpr DWORD radio = control | WS_TABSTOP | BS_AUTORADIOBUTTON;
// WS_GROUP opens a group that runs, in table order, up to the next control with WS_GROUP. The
// colours start at 1032 and end before 1045, where the slot selectors start; OK ends those.
// Without the flag at 1045, clicking a colour would also clear the chosen slot's selector.
constexpr DWORD firstRadio = radio | WS_GROUP;
// The box changes its own mark on a click, while settingsCommand flips the field separately. The
// two agree only if the box was set from the field beforehand.
constexpr DWORD checkBox = control | WS_TABSTOP | BS_AUTOCHECKBOX;
// A horizontal bar reports through WM_HSCROLL, which settingsDialogProc handles; it leaves
// WM_VSCROLL to the dialog manager. Ranges and steps are not part of the template but stand in
// settingsBars.
constexpr DWORD bar = control | WS_TABSTOP | SBS_HORZ;
// Only a frame with a caption: it has no tab stop, and the controls drawn inside it are still
// placed relative to the dialog.
constexpr DWORD groupBox = control | BS_GROUPBOX;
// Every static text starts a group of its own.
constexpr DWORD text = control | WS_GROUP | SS_LEFT;

// clang-format off
const DialogControlTemplate settingControls[] = {
    {"COMBOBOX", "", 1002, shapeList, 8, 20, 28, 112},
    {"COMBOBOX", "", 1003, shapeList, 36, 20, 28, 112},
    {"COMBOBOX", "", 1004, shapeList, 64, 20, 28, 112},
    {"COMBOBOX", "", 1005, shapeList, 92, 20, 28, 112},
    {"COMBOBOX", "", 1006, shapeList, 120, 20, 28, 112},
    {"COMBOBOX", "", 1007, shapeList, 148, 20, 28, 112},
    {"COMBOBOX", "", 1008, shapeList, 176, 20, 28, 112},
    {"COMBOBOX", "", 1039, shapeList, 204, 20, 28, 112},
    {"COMBOBOX", "", 1040, shapeList, 232, 20, 28, 112},
    {"BUTTON", "移動して回転", 1030, firstRadio, 14, 52, 62, 8},
    {"BUTTON", "中央で回転", 1031, radio, 14, 64, 58, 12},
    {"BUTTON", "幅の自動設定", 1013, checkBox, 8, 96, 59, 10},
    {"SCROLLBAR", "", 1017, bar, 8, 112, 48, 12},
    {"SCROLLBAR", "", 1018, bar, 88, 52, 40, 12},
    {"BUTTON", "同期", 1041, checkBox, 88, 84, 29, 9},
    {"SCROLLBAR", "", 1019, bar, 88, 100, 40, 12},
    {"SCROLLBAR", "", 1044, bar, 88, 120, 40, 12},
    {"SCROLLBAR", "", 1020, bar, 8, 148, 40, 12},
    {"SCROLLBAR", "", 1028, bar, 160, 52, 40, 12},
    {"BUTTON", "色の個別設定", 1054, checkBox, 160, 72, 60, 8},
    {"BUTTON", "赤", 1032, firstRadio, 164, 92, 24, 8},
    {"BUTTON", "緑", 1033, radio, 192, 92, 24, 8},
    {"BUTTON", "青", 1034, radio, 220, 92, 20, 8},
    {"BUTTON", "白", 1035, radio, 164, 104, 24, 8},
    {"BUTTON", "黄", 1055, radio, 192, 104, 20, 8},
    {"BUTTON", "ﾏｾﾞﾝﾀ", 1056, radio, 164, 116, 32, 8},
    {"BUTTON", "ｼｱﾝ", 1057, radio, 204, 116, 29, 9},
    {"BUTTON", "", 1045, firstRadio, 28, 12, 8, 8},
    {"BUTTON", "", 1046, radio, 56, 12, 8, 8},
    {"BUTTON", "", 1047, radio, 84, 12, 8, 8},
    {"BUTTON", "", 1048, radio, 112, 12, 8, 8},
    {"BUTTON", "", 1049, radio, 140, 12, 8, 8},
    {"BUTTON", "", 1050, radio, 168, 12, 8, 8},
    {"BUTTON", "", 1051, radio, 196, 12, 8, 8},
    {"BUTTON", "", 1052, radio, 224, 12, 8, 8},
    {"BUTTON", "", 1053, radio, 252, 12, 8, 8},
    {"BUTTON", "OK", IDOK, control | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 168, 144, 44, 14},
    {"BUTTON", "ｷｬﾝｾﾙ", IDCANCEL, control | WS_TABSTOP | BS_PUSHBUTTON, 220, 144, 36, 14},
    {"BUTTON", "字数", -1, groupBox, 228, 40, 24, 28},
    {"BUTTON", "モード設定", -1, groupBox, 4, 40, 76, 40},
    {"BUTTON", "幅の指定", -1, groupBox, 4, 80, 76, 48},
    {"BUTTON", "回転角度", -1, groupBox, 84, 40, 68, 28},
    {"BUTTON", "図形の大きさ", -1, groupBox, 84, 72, 68, 64},
    {"BUTTON", "移動時の移動量", -1, groupBox, 4, 132, 76, 32},
    {"BUTTON", "タイマー割込", -1, groupBox, 156, 40, 68, 28},
    {"BUTTON", "色の設定", -1, groupBox, 156, 80, 96, 48},
    {"STATIC", MAKEINTRESOURCEA(100), -1, control | SS_ICON, 84, 140, 18, 20},
    {"STATIC", "GLYPHIX", -1, text, 108, 140, 32, 8},
    {"STATIC", "Version 1.0", -1, text, 104, 152, 60, 8},
    {"STATIC", "", 1022, text, 236, 52, 8, 10},
    {"STATIC", "", 1014, text, 60, 112, 16, 11},
    {"STATIC", "", 1012, text, 133, 53, 18, 11},
    {"STATIC", "", 1029, text, 132, 100, 16, 11},
    {"STATIC", "", 1016, text, 52, 148, 18, 11},
    {"STATIC", "", 1021, text, 204, 52, 16, 11},
    {"STATIC", "縦", -1, text, 88, 92, 10, 8},
    {"STATIC", "横", -1, text, 88, 112, 8, 8},
    {"STATIC", "", 1043, text, 132, 120, 15, 10},
    {"BUTTON", "", -1, groupBox, 4, 4, 260, 32},
};
// clang-format on

const DialogResource viewerDialogs[] = {
    {"SETTINGDIALOG", DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 34, 32, 268,
     168, "GLYPHIXの設定", 8, "system", settingControls,
     sizeof settingControls / sizeof settingControls[0]},
};

} // namespace

void registerViewerDialogs() {
    // The division gives the number of rows, so a dialog added to viewerDialogs is counted without
    // a change here. The table is static, so its pointers hold until the program ends.
    setDialogResources(viewerDialogs, sizeof viewerDialogs / sizeof viewerDialogs[0]);
}
