/*
 * Records each resource table as a pointer and a count in the shared `captured` object, replacing
 * what an earlier call left. Entries are not copied, so the tables must outlive their use.
 */
#include "tools/resource-script/captured_resources.h"

CapturedResources captured;

void setStringResources(const StringResource* table, int count) {
    captured.strings = {table, count};
}

void setMenuResources(const MenuResource* table, int count) {
    captured.menus = {table, count};
}

void setCursorResources(const PictureResource* table, int count) {
    captured.cursors = {table, count};
}

void setIconResources(const PictureResource* table, int count) {
    captured.icons = {table, count};
}

void setDialogResources(const DialogResource* table, int count) {
    captured.dialogs = {table, count};
}
