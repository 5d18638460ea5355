// The 38 keys of the section "GLYPHIX" bound to their string table entries,
// fields and defaults, in the order in which loadSettings reads them.
// loadKeyNames fills the name buffers from the same list, and the save
// operations write consecutive runs of it.
#pragma once

#include "platform/win32.h"

#include <cstdint>

struct SettingKey {
    UINT nameId;    // the string table entry of the name
    char* name;     // a buffer of keyNames, keyNameCapacity bytes
    int32_t* field; // a field of settings
    int32_t defaultValue;
};

constexpr int settingKeyCount = 38;
// Keys 0 to 29 are the dialog's; the eight run-time keys follow: the four view
// options, then the window rectangle.
constexpr int dialogKeyCount = 30;
constexpr int firstViewOptionKey = 30;
constexpr int viewOptionKeyCount = 4;
constexpr int firstWindowRectKey = 34;
constexpr int windowRectKeyCount = 4;

extern const SettingKey settingKeys[settingKeyCount];
