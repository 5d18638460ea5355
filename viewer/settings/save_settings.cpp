// The three save operations: each writes a run of keys, one after the other,
// as the unsigned decimal text of the field's 32-bit value.
#include "viewer/settings/setting_keys.h"
#include "viewer/settings/settings.h"

#include "platform/win32.h"

namespace {

void saveKeys(int first, int count) {
    for (int i = first; i < first + count; ++i) {
        const SettingKey& key = settingKeys[i];
        char text[40];
        wsprintfA(text, "%u", static_cast<UINT>(*key.field));
        WritePrivateProfileStringA(programName, key.name, text, iniFileName);
    }
}

} // namespace

void saveDialogSettings() {
    saveKeys(0, dialogKeyCount);
}

void saveViewOptions() {
    saveKeys(firstViewOptionKey, viewOptionKeyCount);
}

void saveWindowRect() {
    saveKeys(firstWindowRectKey, windowRectKeyCount);
}
