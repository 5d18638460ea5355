/*
 * Finds, loads and registers the optional library in steps joined by ctl3dAvailable, which starts
 * at 1: a failed file check, load or lookup clears it, and the later steps and endCtl3d then do
 * nothing.
 */
#include "viewer/shell/ctl3d.h"

#include "viewer/shell/shell_state.h"

namespace {

constexpr char libraryName[] = "Ctl3D32.Dll";

Ctl3dCall findCall(const char* name) {
    // Through the generic function pointer type, as a call of unknown type
    // must be converted.
    return reinterpret_cast<Ctl3dCall>(
        reinterpret_cast<void (*)()>(GetProcAddress(shellState.ctl3dModule, name)));
}

} // namespace

void startCtl3d() {
    OFSTRUCT found;
    // OF_EXIST closes the file again at once, so no handle is left to release.
    if (OpenFile(libraryName, &found, OF_EXIST) == HFILE_ERROR) {
        shellState.ctl3dAvailable = 0;
    }
    if (shellState.ctl3dAvailable == 1) {
        shellState.ctl3dModule = LoadLibraryA(libraryName);
        // Handles of 32 and less were error codes on 16-bit Windows.
        if (reinterpret_cast<UINT_PTR>(shellState.ctl3dModule) <= 32) {
            shellState.ctl3dAvailable = 0;
        }
    }
    if (shellState.ctl3dAvailable == 1) {
        shellState.ctl3dRegister = findCall("Ctl3dRegister");
        shellState.ctl3dUnregister = findCall("Ctl3dUnregister");
        shellState.ctl3dAutoSubclass = findCall("Ctl3dAutoSubclass");
        if (shellState.ctl3dRegister == nullptr || shellState.ctl3dUnregister == nullptr ||
            shellState.ctl3dAutoSubclass == nullptr) {
            shellState.ctl3dAvailable = 0;
        }
    }
    // A refused registration leaves ctl3dAvailable at 1 and ctl3dRegistered at 0, so endCtl3d
    // skips the unregister call but still frees the library.
    if (shellState.ctl3dAvailable == 1 && shellState.ctl3dRegister(shellState.instance)) {
        shellState.ctl3dRegistered = 1;
        shellState.ctl3dAutoSubclass(shellState.instance);
    }
}

void endCtl3d() {
    if (shellState.ctl3dAvailable != 1) {
        return;
    }
    if (shellState.ctl3dRegistered) {
        // Must come before FreeLibrary, since the pointer leads into the library's code.
        shellState.ctl3dUnregister(shellState.instance);
    }
    FreeLibrary(shellState.ctl3dModule);
}
