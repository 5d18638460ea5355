// The settings dialog's procedure, which the shell opens with the dialog
// template "settingdialog".
#pragma once

#include "platform/win32.h"

INT_PTR CALLBACK settingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
