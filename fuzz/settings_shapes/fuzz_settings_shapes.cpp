// Arbitrary bytes as the INI file, then a whole settings load, the catalogue
// and the slot shapes, as the viewer's start-up and the settings dialog run
// them, then a later load as every repaint makes it. Besides the
// sanitizers' checks:
// - every active slot is either empty (all its tables zero) or meets what
//   the renderer takes for granted: 3 to 45 points, 1 to 13 contours whose
//   ranges lie within the points and cover each exactly once, and
//   coordinates the normalisation can order;
// - the catalogue holds at most 99 names of at most 9 bytes, entry 0 empty;
// - a later load leaves the eight run-time keys at their running values.
// (A record's text alone goes through fuzz_shape_rules.)
#include "fuzz/support/scratch_profile.h"
#include "viewer/render/scene.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/setting_keys.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_record.h"
#include "viewer/shapes/shapes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "settings/shapes check failed: %s\n", what);
        std::abort();
    }
}

template <typename Table> bool allZero(const Table& table) {
    static const Table zero{};
    return std::memcmp(&table, &zero, sizeof table) == 0;
}

bool slotIsEmpty(int s) {
    return scene.pointCount[s] == 0 && allZero(scene.shapeHeader[s]) &&
           allZero(scene.contourFirst[s]) && allZero(scene.contourLast[s]) &&
           allZero(scene.outlineX[s]) && allZero(scene.outlineY[s]);
}

void requireSlotInModel(int s) {
    if (slotIsEmpty(s))
        return;
    int32_t points = scene.pointCount[s];
    int32_t contours = contourCount(s);
    require(points >= 3 && points <= maxPoints, "3 to 45 points");
    require(contours >= 1 && contours <= maxContours, "1 to 13 contours");
    bool covered[maxPoints + 1] = {};
    for (int c = 1; c <= contours; ++c) {
        int32_t first = scene.contourFirst[s][c];
        int32_t last = scene.contourLast[s][c];
        require(first >= 1 && first <= last && last <= points, "contour within the points");
        for (int k = first; k <= last; ++k) {
            require(!covered[k], "no point in two contours");
            covered[k] = true;
        }
    }
    for (int k = 1; k <= points; ++k) {
        require(covered[k], "every point in a contour");
        require(scene.outlineX[s][k] >= shapeCoordinateMinimum &&
                    scene.outlineY[s][k] >= shapeCoordinateMinimum,
                "coordinates the normalisation can order");
    }
}

void requireActiveSlotsInModel() {
    int active = settings.slotCount < maxSlots ? settings.slotCount : maxSlots;
    for (int s = 1; s <= active; ++s)
        requireSlotInModel(s);
}

void requireCatalogueInLimits() {
    require(shapeCatalog.catalogCount >= 0 && shapeCatalog.catalogCount <= catalogCapacity,
            "at most 99 names");
    require(shapeCatalog.catalogNames[0][0] == '\0', "entry 0 stays empty");
    for (int n = 1; n <= shapeCatalog.catalogCount; ++n)
        require(std::strlen(shapeCatalog.catalogNames[n]) <= shapeNameBytes,
                "names of at most 9 bytes");
}

// Marks the run-time keys' fields with values no file gives in this run,
// then checks that a later load left them alone.
constexpr int32_t runningValueBase = -0x5A5A5A00;

void markRunningValues() {
    for (int i = dialogKeyCount; i < settingKeyCount; ++i)
        *settingKeys[i].field = runningValueBase + i;
}

void requireRunningValuesKept() {
    for (int i = dialogKeyCount; i < settingKeyCount; ++i)
        require(*settingKeys[i].field == runningValueBase + i,
                "a later load keeps the run-time keys' running values");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The key names come from the program's resources, not the file: loaded
    // once, as the viewer loads them once per start.
    static bool ready = (scratchProfilePath(), registerViewerResources(), loadKeyNames(), true);
    (void)ready;

    putScratchProfile(data, size);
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
    markRunningValues();
    loadSettings();
    requireRunningValuesKept();
    settings.slotCount = maxSlots;
    int firstRecord = size > 0 ? data[0] % 64 : 1;
    for (int s = 1; s <= maxSlots; ++s)
        settings.slotShape[s] = firstRecord + s - 1;
    loadSlotShapes();
    requireActiveSlotsInModel();
    return 0;
}
