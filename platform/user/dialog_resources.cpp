/*
 * Keeps one borrowed table of dialog templates, replaced whole by each registration, and looks
 * names up in it; the count is 0 until a table is set.
 */
#include "platform/user/dialog_resources.h"
#include "platform/user/resource_names.h"

namespace {

const DialogResource* dialogTable = nullptr;
int dialogTableSize = 0;

} // namespace

void setDialogResources(const DialogResource* table, int count) {
    dialogTable = table;
    dialogTableSize = (table != nullptr && count > 0) ? count : 0;
}

const DialogResource* findDialogResource(LPCSTR name) {
    return findNamedResource(dialogTable, dialogTableSize, name);
}
