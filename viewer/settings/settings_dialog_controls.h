// The controls of SETTINGDIALOG as the dialog procedure addresses them, and
// the steps its parts share.
#pragma once

#include "platform/win32.h"

#include <cstdint>

// The shape lists of slots 1 to 9 (index 0 is not used).
extern const int shapeListIds[10];
constexpr int slotCountText = 1022;
constexpr int travelModeButton = 1030;
constexpr int centreModeButton = 1031;
constexpr int autoThicknessBox = 1013;
constexpr int sizeSyncBox = 1041;
constexpr int perSlotColoursBox = 1054;
// The colour selector of slot k is firstSelector - 1 + k.
constexpr int firstSelector = 1045;
constexpr int lastSelector = 1053;

constexpr int thicknessBar = 1017;
constexpr int horizontalSizeBar = 1044;
constexpr int verticalSizeBar = 1019;
constexpr int horizontalSizeText = 1043;

// A scroll bar, the field it edits, the static that shows it, its range and
// its steps.
struct SettingsBar {
    int barId;
    int32_t* field;
    int shownIn;
    int32_t minimum;
    int32_t maximum;
    int32_t line;
    int32_t page;
};

constexpr int settingsBarCount = 6;
extern const SettingsBar settingsBars[settingsBarCount];
// The bars' windows, fetched once when the dialog opens.
extern HWND settingsBarWindows[settingsBarCount];

// The colour buttons of the codes 1 to 7 (index 0 is not used).
extern const int colourButtonIds[8];

// The static `id` shows the value as unsigned decimal.
void showNumber(HWND dialog, int id, int32_t value);
// Selects the button of the colour code; a code outside 2 to 7 selects "赤".
void selectColourButton(HWND dialog, int32_t code);
void clearColourButtons(HWND dialog);
// Shows the message in a box owned by the dialog, titled "GLYPHIX".
void showSettingsMessage(HWND dialog, const char* text);

// The dialog's parts: the opening, the shape lists, the other commands and
// the scroll bars.
void openSettingsDialog(HWND dialog);
void shapeListCommand(HWND dialog, int slot);
void settingsCommand(HWND dialog, int id);
void settingsScroll(HWND dialog, WPARAM wParam, LPARAM lParam);
// OK's save: the 30 keys written; when a write failed, a message says that
// the settings were not saved, and why.
void saveFromDialog(HWND dialog);
