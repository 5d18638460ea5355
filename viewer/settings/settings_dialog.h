// The settings dialog's procedure, which the shell opens with the dialog
// template "settingdialog", and the one piece of its state that outlives it.
#pragma once

#include "platform/win32.h"

#include <cstdint>

// The slot, 1 to 9, whose colour the colour buttons set while perSlotColours
// is 1: 1 at program start, kept from one opening of the dialog to the next.
extern int32_t editedColourSlot;

INT_PTR CALLBACK settingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
