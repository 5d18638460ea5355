// The 38 keys of the section "GLYPHIX" bound to their fields and defaults, in
// the order in which loadSettings reads them. The save operations write
// consecutive runs of the same list.
#pragma once

#include <cstdint>

struct SettingKey {
    const char* name; // a buffer of keyNames
    int32_t* field;   // a field of settings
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
