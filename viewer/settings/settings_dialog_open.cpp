// The settings dialog's opening, in its twelve steps: the record and the
// catalogue read afresh, the lists filled and selected, then every control
// set from the record as loaded, values outside a bar's range included.
#include "viewer/settings/settings.h"
#include "viewer/settings/settings_dialog.h"
#include "viewer/settings/settings_dialog_controls.h"
#include "viewer/shapes/shapes.h"

namespace {

// Entry 0 of every list is the blank; entry n is catalogue name n, so a
// list's index is the slot's shape number.
void fillShapeLists(HWND dialog) {
    for (int slot = 1; slot <= 9; ++slot) {
        SendDlgItemMessageA(dialog, shapeListIds[slot], CB_RESETCONTENT, 0, 0);
    }
    for (int slot = 1; slot <= 9; ++slot) {
        SendDlgItemMessageA(dialog, shapeListIds[slot], CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(""));
    }
    for (int entry = 1; entry <= shapeCatalog.catalogCount; ++entry) {
        for (int slot = 1; slot <= 9; ++slot) {
            SendDlgItemMessageA(dialog, shapeListIds[slot], CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(shapeCatalog.catalogNames[entry]));
        }
    }
}

// A shape number without an entry leaves its list without a selection.
void selectShapes(HWND dialog) {
    for (int slot = 1; slot <= 9; ++slot) {
        SendDlgItemMessageA(dialog, shapeListIds[slot], CB_SETCURSEL,
                            static_cast<WPARAM>(settings.slotShape[slot]), 0);
    }
}

// The value as loaded, shown and on the thumb (which the bar keeps within
// its range).
void setUpBar(HWND dialog, int index) {
    const SettingsBar& bar = settingsBars[index];
    showNumber(dialog, bar.shownIn, *bar.field);
    SetScrollRange(settingsBarWindows[index], SB_CTL, bar.minimum, bar.maximum, TRUE);
    SetScrollPos(settingsBarWindows[index], SB_CTL, *bar.field, TRUE);
}

void setUpColours(HWND dialog) {
    CheckDlgButton(dialog, perSlotColoursBox, static_cast<UINT>(settings.perSlotColours));
    if (settings.perSlotColours == 1) {
        settings.commonColour = settings.slotColour[1];
        CheckDlgButton(dialog, firstSelector, BST_CHECKED);
        editedColourSlot = 1;
    } else if (settings.perSlotColours == 0) {
        for (int id = firstSelector; id <= lastSelector; ++id) {
            EnableWindow(GetDlgItem(dialog, id), FALSE);
        }
    }
    selectColourButton(dialog, settings.commonColour);
}

} // namespace

void openSettingsDialog(HWND dialog) {
    loadKeyNames();
    loadSettings();
    readShapeCatalog();
    for (int i = 0; i < settingsBarCount; ++i) {
        settingsBarWindows[i] = GetDlgItem(dialog, settingsBars[i].barId);
    }
    fillShapeLists(dialog);
    selectShapes(dialog);
    showNumber(dialog, slotCountText, settings.slotCount);
    CheckDlgButton(dialog, settings.motionMode == 2 ? travelModeButton : centreModeButton,
                   BST_CHECKED);
    // The bars in the order of the steps: thickness, rotation, the two
    // sizes, travel, timer, each after its check box where it has one.
    CheckDlgButton(dialog, autoThicknessBox, static_cast<UINT>(settings.autoThickness));
    setUpBar(dialog, 0);
    EnableWindow(settingsBarWindows[0], settings.autoThickness == 0);
    setUpBar(dialog, 1);
    CheckDlgButton(dialog, sizeSyncBox, static_cast<UINT>(settings.sizeSync));
    // Both sizes as loaded, even when the link is on and they differ.
    setUpBar(dialog, 2);
    setUpBar(dialog, 3);
    EnableWindow(settingsBarWindows[3], settings.sizeSync == 0);
    setUpBar(dialog, 4);
    setUpBar(dialog, 5);
    setUpColours(dialog);
}
