// Arbitrary bytes as the INI file, then a whole settings load, the catalogue
// and the slot shapes, as the viewer's start-up and the settings dialog run
// them. Besides the sanitizers' checks, the loaded state must keep the shape
// model: every active slot either empty or 3 to 45 points in 1 to 13
// contours whose ranges lie inside its points, and at most 99 names of at
// most 9 bytes.
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_file.h"
#include "viewer/render/scene.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_record.h"
#include "viewer/shapes/shapes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

std::string iniFolder;
std::string iniPath;

void removeIniFolder() {
    std::remove(iniPath.c_str());
    rmdir(iniFolder.c_str());
}

void setUpOnce() {
    char folder[] = "/tmp/glyphix-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::abort();
    }
    iniFolder = folder;
    iniPath = iniFolder + "/glyphix.ini";
    std::atexit(removeIniFolder);
    setProfileLocation(iniPath.c_str());
    registerViewerResources();
}

void writeIni(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(iniPath.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    std::fclose(file);
    // The file changed behind the profile layer's back within its recheck
    // interval; the next read must see these bytes, not the last input's.
    profile::forgetCachedProfile(iniPath.c_str());
}

void requireSlotInModel(int s) {
    int32_t points = scene.pointCount[s];
    int32_t contours = contourCount(s);
    if (points == 0 && contours == 0) {
        return;
    }
    if (points < 3 || points > maxPoints || contours < 1 || contours > maxContours) {
        std::abort();
    }
    for (int c = 1; c <= contours; ++c) {
        int32_t first = scene.contourFirst[s][c];
        int32_t last = scene.contourLast[s][c];
        if (first < 1 || first > last || last > points) {
            std::abort();
        }
    }
}

void requireActiveSlotsInModel() {
    int active = settings.slotCount < maxSlots ? settings.slotCount : maxSlots;
    for (int s = 1; s <= active; ++s) {
        requireSlotInModel(s);
    }
}

void requireCatalogueInLimits() {
    if (shapeCatalog.catalogCount < 0 || shapeCatalog.catalogCount > catalogCapacity ||
        shapeCatalog.catalogNames[0][0] != '\0') {
        std::abort();
    }
    for (int n = 1; n <= shapeCatalog.catalogCount; ++n) {
        if (std::strlen(shapeCatalog.catalogNames[n]) > shapeNameBytes) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUpOnce(), true);
    (void)ready;

    // The bytes as one record's value text, without the file in between.
    ShapeRecord record;
    parseShapeRecord(reinterpret_cast<const char*>(data),
                     static_cast<int>(size < 4096 ? size : 4096), &record);
    shapeFitsModel(record);

    writeIni(data, size);
    loadKeyNames();
    settings = Settings{};
    startupLoadDone = false;
    loadSettings();
    readShapeCatalog();
    requireCatalogueInLimits();
    // The slots and shape numbers that the file's settings name.
    loadSlotShapes();
    requireActiveSlotsInModel();

    // A later load, with every slot active on the records the first byte picks.
    startupLoadDone = true;
    loadSettings();
    settings.slotCount = maxSlots;
    int firstRecord = size > 0 ? data[0] % 64 : 1;
    for (int s = 1; s <= maxSlots; ++s) {
        settings.slotShape[s] = firstRecord + s - 1;
    }
    loadSlotShapes();
    requireActiveSlotsInModel();
    return 0;
}
