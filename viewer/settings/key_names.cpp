// loadKeyNames: every name of the string table into its buffer, each cut to
// its resource's capacity, and the file name placed where the program keeps
// its file. The 38 key names come from the key list itself.
#include "viewer/settings/setting_keys.h"
#include "viewer/settings/settings.h"

#include "platform/win32.h"

#include <cstddef>

namespace {

struct NameResource {
    UINT id;
    char* buffer;
    int capacity;
};

template <size_t capacity> constexpr NameResource nameInto(UINT id, char (&buffer)[capacity]) {
    return {id, buffer, static_cast<int>(capacity)};
}

// The names that are no keys of the section "GLYPHIX".
const NameResource fileNameResources[] = {
    {1001, iniFileName, iniFileNameResourceCapacity},
    nameInto(1028, shapeSectionName),
    nameInto(1029, shapeListEnd),
};

} // namespace

void loadKeyNames() {
    HINSTANCE module = GetModuleHandleA(nullptr);
    for (const NameResource& name : fileNameResources) {
        LoadStringA(module, name.id, name.buffer, name.capacity);
    }
    for (const SettingKey& key : settingKeys) {
        LoadStringA(module, key.nameId, key.name, keyNameCapacity);
    }
    placeIniFile();
}
