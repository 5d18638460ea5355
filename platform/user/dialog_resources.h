// The program's dialog templates, as a resource compiler would link them
// into the program: DialogBoxParamA and CreateDialogParamA build dialogs from
// them. A template is a plain table in the terms of a resource script's
// DIALOG statement, so that the same table can also be printed as one: the
// dialog's place, size, style, caption and font, then its controls in
// template order (the tab and stacking order) with class, text, id, style,
// place and size. Places and sizes are dialog units; styles are Windows'
// own bits, WS_CHILD and WS_VISIBLE of the controls included.
#pragma once

#include "platform/win32.h"

struct DialogControlTemplate {
    // "BUTTON", "COMBOBOX", "SCROLLBAR" or "STATIC".
    const char* className;
    // UTF-8 text; for an icon (SS_ICON) the icon resource's number as
    // MAKEINTRESOURCEA(number).
    LPCSTR text;
    // The control id; -1 for a control the program never addresses.
    int id;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
};

struct DialogResource {
    const char* name;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
    const char* caption; // UTF-8
    WORD pointSize;
    const char* faceName;
    const DialogControlTemplate* controls;
    int controlCount;
};

// Makes `table` (which must outlive its use) the dialog resources of the
// process module.
void setDialogResources(const DialogResource* table, int count);

// The template of that name, compared without regard to case; nullptr for
// none (a number names none: the program's templates are named).
const DialogResource* findDialogResource(LPCSTR name);
