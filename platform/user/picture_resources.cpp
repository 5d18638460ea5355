// LoadCursorA and LoadIconA: the system's arrow and application icon, and
// the program's own pictures by name or number.
#include "platform/user/picture_resources.h"
#include "platform/user/resource_names.h"

#include <vector>

namespace {

struct PictureTable {
    const PictureResource* entries;
    int count;
};

PictureTable cursors{};
PictureTable icons{};

// Handles: the system's pictures by their number, the program's by their
// place in the list of every picture loaded so far, so a handle is never an
// address, and it stays valid for the whole run, as the resources of a
// loaded module do, whatever table is registered later.
constexpr uintptr_t systemBase = 0x10000;
constexpr uintptr_t programBase = 0x20000;

using LoadedPictures = std::vector<const PictureResource*>;
LoadedPictures loadedCursors;
LoadedPictures loadedIcons;

uintptr_t handleOf(LoadedPictures& loaded, const PictureResource* picture) {
    for (size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i] == picture) {
            return programBase + i;
        }
    }
    loaded.push_back(picture);
    return programBase + (loaded.size() - 1);
}

// A picture is known by its name or its number.
const PictureResource* findPicture(const PictureTable& table, LPCSTR name) {
    if (!IS_INTRESOURCE(name)) {
        return findNamedResource(table.entries, table.count, name);
    }
    for (int i = 0; i < table.count; ++i) {
        if (table.entries[i].id == static_cast<UINT>(reinterpret_cast<uintptr_t>(name))) {
            return &table.entries[i];
        }
    }
    return nullptr;
}

uintptr_t load(const PictureTable& table, LoadedPictures& loaded, HINSTANCE instance, LPCSTR name) {
    if (name == nullptr) {
        return 0;
    }
    if (instance == nullptr) {
        // The system's own pictures are known by number only.
        return IS_INTRESOURCE(name) ? systemBase + reinterpret_cast<uintptr_t>(name) : 0;
    }
    const PictureResource* picture = findPicture(table, name);
    return picture != nullptr ? handleOf(loaded, picture) : 0;
}

const PictureResource* pictureOf(const LoadedPictures& loaded, uintptr_t handle) {
    if (handle < programBase || handle - programBase >= loaded.size()) {
        return nullptr;
    }
    return loaded[handle - programBase];
}

PictureTable tableOf(const PictureResource* entries, int count) {
    return PictureTable{entries, (entries != nullptr && count > 0) ? count : 0};
}

} // namespace

void setCursorResources(const PictureResource* table, int count) {
    cursors = tableOf(table, count);
}

void setIconResources(const PictureResource* table, int count) {
    icons = tableOf(table, count);
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR cursorName) {
    return reinterpret_cast<HCURSOR>(load(cursors, loadedCursors, instance, cursorName));
}

HICON LoadIconA(HINSTANCE instance, LPCSTR iconName) {
    return reinterpret_cast<HICON>(load(icons, loadedIcons, instance, iconName));
}

const PictureResource* userCursorPicture(HCURSOR cursor) {
    return pictureOf(loadedCursors, reinterpret_cast<uintptr_t>(cursor));
}

const PictureResource* userIconPicture(HICON icon) {
    return pictureOf(loadedIcons, reinterpret_cast<uintptr_t>(icon));
}
