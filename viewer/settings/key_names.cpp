// loadKeyNames: every name of the string table into its buffer, each cut to
// its buffer's capacity.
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

// In the order of the string table's list.
const NameResource nameResources[] = {
    nameInto(1001, iniFileName),
    nameInto(1028, shapeSectionName),
    nameInto(1029, shapeListEnd),
    nameInto(1010, keyNames.slotShape[1]),
    nameInto(1011, keyNames.slotShape[2]),
    nameInto(1012, keyNames.slotShape[3]),
    nameInto(1013, keyNames.slotShape[4]),
    nameInto(1014, keyNames.slotShape[5]),
    nameInto(1015, keyNames.slotShape[6]),
    nameInto(1016, keyNames.slotShape[7]),
    nameInto(1030, keyNames.slotShape[8]),
    nameInto(1031, keyNames.slotShape[9]),
    nameInto(1035, keyNames.slotColour[1]),
    nameInto(1036, keyNames.slotColour[2]),
    nameInto(1037, keyNames.slotColour[3]),
    nameInto(1038, keyNames.slotColour[4]),
    nameInto(1039, keyNames.slotColour[5]),
    nameInto(1040, keyNames.slotColour[6]),
    nameInto(1041, keyNames.slotColour[7]),
    nameInto(1042, keyNames.slotColour[8]),
    nameInto(1043, keyNames.slotColour[9]),
    nameInto(1017, keyNames.slotCount),
    nameInto(1018, keyNames.motionMode),
    nameInto(1019, keyNames.angleStep),
    nameInto(1020, keyNames.thickness),
    nameInto(1021, keyNames.autoThickness),
    nameInto(1022, keyNames.verticalSize),
    nameInto(1023, keyNames.travelStep),
    nameInto(1024, keyNames.commonColour),
    nameInto(1025, keyNames.timerInterval),
    nameInto(1026, keyNames.viewTilt),
    nameInto(1032, keyNames.sizeSync),
    nameInto(1033, keyNames.horizontalSize),
    nameInto(1034, keyNames.perSlotColours),
    nameInto(1044, keyNames.blackBackground),
    nameInto(1045, keyNames.afterImage),
    nameInto(1046, keyNames.windowTop),
    nameInto(1047, keyNames.windowLeft),
    nameInto(1048, keyNames.windowHeight),
    nameInto(1049, keyNames.windowWidth),
    nameInto(1050, keyNames.ownAxisSpin),
};

} // namespace

void loadKeyNames() {
    HINSTANCE module = GetModuleHandleA(nullptr);
    for (const NameResource& name : nameResources) {
        LoadStringA(module, name.id, name.buffer, name.capacity);
    }
}
