// LoadLibraryA, GetProcAddress and FreeLibrary over the system's dynamic
// loader. A library is found as OpenFile finds files (never in the current
// folder); each handle is an entry of a small table with a load count, so a
// stale or foreign handle is refused instead of reaching the loader.
#include "platform/kernel/module_search.h"
#include "platform/win32.h"

#include <dlfcn.h>

#include <cstdint>

namespace {

constexpr int maxLibraries = 16;

struct LoadedLibrary {
    void* loader; // the dynamic loader's handle, nullptr for a free entry
    int loads;
    unsigned generation;
};

LoadedLibrary libraries[maxLibraries];

// Handles lie well above 32, which 16-bit Windows used for error codes:
// 0x10000 + (generation << 8) + index.
constexpr uintptr_t handleBase = 0x10000;

HMODULE handleOf(int index) {
    return reinterpret_cast<HMODULE>(handleBase + (uintptr_t{libraries[index].generation} << 8) +
                                     static_cast<uintptr_t>(index));
}

int indexOf(HMODULE module) {
    auto value = reinterpret_cast<uintptr_t>(module);
    if (value < handleBase) {
        return -1;
    }
    value -= handleBase;
    auto index = static_cast<int>(value & 0xff);
    if (index >= maxLibraries || libraries[index].loader == nullptr ||
        (value >> 8) != libraries[index].generation) {
        return -1;
    }
    return index;
}

} // namespace

HMODULE LoadLibraryA(LPCSTR fileName) {
    std::string path = findModuleFile(fileName);
    if (path.empty()) {
        return nullptr;
    }
    void* loader = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loader == nullptr) {
        return nullptr;
    }
    int freeIndex = -1;
    for (int i = 0; i < maxLibraries; ++i) {
        if (libraries[i].loader == loader) {
            // The loader hands out the same handle again; one reference is enough.
            dlclose(loader);
            ++libraries[i].loads;
            return handleOf(i);
        }
        if (libraries[i].loader == nullptr && freeIndex < 0) {
            freeIndex = i;
        }
    }
    if (freeIndex < 0) {
        dlclose(loader);
        return nullptr;
    }
    LoadedLibrary& entry = libraries[freeIndex];
    entry.loader = loader;
    entry.loads = 1;
    entry.generation = entry.generation % 0xFFFFu + 1;
    return handleOf(freeIndex);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    int index = indexOf(module);
    if (index < 0 || procName == nullptr || IS_INTRESOURCE(procName)) {
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(dlsym(libraries[index].loader, procName));
}

BOOL FreeLibrary(HMODULE module) {
    int index = indexOf(module);
    if (index < 0) {
        return FALSE;
    }
    LoadedLibrary& entry = libraries[index];
    if (--entry.loads == 0) {
        dlclose(entry.loader);
        entry.loader = nullptr;
    }
    return TRUE;
}
