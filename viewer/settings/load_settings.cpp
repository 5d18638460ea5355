// loadSettings: the section "GLYPHIX" into the record, every key in turn with
// its default. Once start-up is done the eight run-time keys are left out and
// keep their running values. Values are used as they stand, unchecked.
#include "viewer/settings/setting_keys.h"
#include "viewer/settings/settings.h"

#include "platform/win32.h"

void loadSettings() {
    int keysToRead = startupLoadDone ? dialogKeyCount : settingKeyCount;
    for (int i = 0; i < keysToRead; ++i) {
        const SettingKey& key = settingKeys[i];
        UINT value = GetPrivateProfileIntA(programName, key.name, key.defaultValue, iniFileName);
        // Read back as the same 32-bit value that "%u" wrote.
        *key.field = static_cast<int32_t>(value);
    }
}
