// The dialog's commands by control id: the shape lists, the mode buttons,
// the three check boxes, the colour selectors and buttons, OK and Cancel.
#include "viewer/settings/settings.h"
#include "viewer/settings/settings_dialog.h"
#include "viewer/settings/settings_dialog_controls.h"

#include <algorithm>

namespace {

// A check box's field flips between 0 and 1, as the box between cleared and
// checked: any value but 0 becomes 0.
void flip(int32_t& field) {
    field = field == 0 ? 1 : 0;
}

// The slot of a shape list, 0 for any other control.
int listSlot(int id) {
    for (int slot = 1; slot <= 9; ++slot) {
        if (shapeListIds[slot] == id) {
            return slot;
        }
    }
    return 0;
}

// The colour code of a colour button, 0 for any other control.
int32_t buttonColour(int id) {
    for (int code = 1; code <= 7; ++code) {
        if (colourButtonIds[code] == id) {
            return code;
        }
    }
    return 0;
}

void toggleSizeSync(HWND dialog) {
    flip(settings.sizeSync);
    EnableWindow(GetDlgItem(dialog, horizontalSizeBar), settings.sizeSync == 0);
    if (settings.sizeSync == 1) {
        // The thumb of the horizontal bar stays where it was.
        settings.horizontalSize = settings.verticalSize;
        showNumber(dialog, horizontalSizeText, settings.horizontalSize);
    } else {
        SetScrollPos(GetDlgItem(dialog, horizontalSizeBar), SB_CTL, settings.horizontalSize, TRUE);
    }
}

// The selectors of slots beyond the count keep their state; there are only
// nine, whatever count the file holds.
void togglePerSlotColours(HWND dialog) {
    flip(settings.perSlotColours);
    for (int id = firstSelector; id <= lastSelector; ++id) {
        CheckDlgButton(dialog, id, BST_UNCHECKED);
    }
    int lastSlot = std::min(settings.slotCount, 9);
    EnableWindow(GetDlgItem(dialog, firstSelector), settings.perSlotColours == 1);
    for (int slot = 2; slot <= lastSlot; ++slot) {
        EnableWindow(GetDlgItem(dialog, firstSelector - 1 + slot), settings.perSlotColours == 1);
    }
    clearColourButtons(dialog);
    if (settings.perSlotColours == 1) {
        settings.commonColour = settings.slotColour[1];
        CheckDlgButton(dialog, firstSelector, BST_CHECKED);
        editedColourSlot = 1;
    }
    selectColourButton(dialog, settings.commonColour);
}

void chooseSelector(HWND dialog, int slot) {
    editedColourSlot = slot;
    clearColourButtons(dialog);
    selectColourButton(dialog, settings.slotColour[slot]);
}

void chooseColour(int32_t code) {
    if (settings.perSlotColours == 1) {
        settings.slotColour[editedColourSlot] = code;
    } else {
        settings.commonColour = code;
    }
}

} // namespace

void settingsCommand(HWND dialog, int id) {
    if (int slot = listSlot(id)) {
        shapeListCommand(dialog, slot);
    } else if (int32_t code = buttonColour(id)) {
        chooseColour(code);
    } else if (id >= firstSelector && id <= lastSelector) {
        chooseSelector(dialog, id - firstSelector + 1);
    } else if (id == travelModeButton) {
        settings.motionMode = 2;
    } else if (id == centreModeButton) {
        settings.motionMode = 1;
    } else if (id == autoThicknessBox) {
        flip(settings.autoThickness);
        EnableWindow(GetDlgItem(dialog, thicknessBar), settings.autoThickness == 0);
    } else if (id == sizeSyncBox) {
        toggleSizeSync(dialog);
    } else if (id == perSlotColoursBox) {
        togglePerSlotColours(dialog);
    } else if (id == IDOK) {
        saveFromDialog(dialog);
        EndDialog(dialog, 1);
    } else if (id == IDCANCEL) {
        // Nothing written: the caller reads the file back.
        EndDialog(dialog, 0);
    }
}
