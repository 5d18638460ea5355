// The three save operations: each writes a run of keys, one after the other,
// as the unsigned decimal text of the field's 32-bit value.
#include "viewer/settings/setting_keys.h"
#include "viewer/settings/settings.h"

#include "platform/win32.h"

namespace {

// 0 when every key was written, else the first failure's reason (never 0:
// a failure that gave none counts as a write fault).
DWORD saveKeys(int first, int count) {
    DWORD failure = 0;
    for (int i = first; i < first + count; ++i) {
        const SettingKey& key = settingKeys[i];
        char text[40];
        wsprintfA(text, "%u", static_cast<UINT>(*key.field));
        if (!WritePrivateProfileStringA(programName, key.name, text, iniFileName) && failure == 0) {
            failure = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
        }
    }
    return failure;
}

} // namespace

DWORD saveDialogSettings() {
    return saveKeys(0, dialogKeyCount);
}

void saveViewOptions() {
    saveKeys(firstViewOptionKey, viewOptionKeyCount);
}

void saveWindowRect() {
    saveKeys(firstWindowRectKey, windowRectKeyCount);
}
