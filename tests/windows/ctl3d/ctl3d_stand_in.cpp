// A stand-in for "Ctl3D32.Dll" with its three calls. It notes its loading,
// each call and its unloading in "ctl3d-calls.txt" beside itself, one a
// line ("register program" when the call was given the program's instance),
// so that a test sees from which folder the program loaded it and what it
// called.
#include <windows.h>

#include <cstring>

namespace {

HMODULE standIn = nullptr;

void note(const char* what) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(standIn, path, MAX_PATH);
    char* slash = length > 0 && length < MAX_PATH ? std::strrchr(path, '\\') : nullptr;
    const char notes[] = "ctl3d-calls.txt";
    if (slash == nullptr || (slash - path) + sizeof notes + 1 > MAX_PATH) {
        return;
    }
    std::memcpy(slash + 1, notes, sizeof notes);
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteFile(file, what, static_cast<DWORD>(std::strlen(what)), &written, nullptr);
    WriteFile(file, "\n", 1, &written, nullptr);
    CloseHandle(file);
}

BOOL noteCall(const char* call, HINSTANCE instance) {
    char line[64];
    const char* whose = instance == GetModuleHandleA(nullptr) ? "program" : "other";
    wsprintfA(line, "%s %s", call, whose);
    note(line);
    return TRUE;
}

} // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        standIn = instance;
        note("load");
    } else if (reason == DLL_PROCESS_DETACH) {
        note("unload");
    }
    return TRUE;
}

__declspec(dllexport) BOOL WINAPI Ctl3dRegister(HINSTANCE instance) {
    return noteCall("register", instance);
}

__declspec(dllexport) BOOL WINAPI Ctl3dAutoSubclass(HINSTANCE instance) {
    return noteCall("subclass", instance);
}

__declspec(dllexport) BOOL WINAPI Ctl3dUnregister(HINSTANCE instance) {
    return noteCall("unregister", instance);
}
}
