#include "platform/user/dialog_resources.h"

namespace {

const DialogResource* dialogTable = nullptr;
int dialogTableSize = 0;

} // namespace

void setDialogResources(const DialogResource* table, int count) {
    dialogTable = table;
    dialogTableSize = (table != nullptr && count > 0) ? count : 0;
}

const DialogResource* findDialogResource(LPCSTR name) {
    if (name == nullptr || IS_INTRESOURCE(name)) {
        return nullptr;
    }
    // As in Windows: resource names compare without regard to case.
    for (int i = 0; i < dialogTableSize; ++i) {
        if (lstrcmpiA(dialogTable[i].name, name) == 0) {
            return &dialogTable[i];
        }
    }
    return nullptr;
}
