// Where the Windows program looks for the optional library "Ctl3D32.Dll":
// in its own folder and the system folder only, never in the current folder,
// from which a planted library would otherwise run inside the program. The
// viewer finds the library with OpenFile(OF_EXIST) and loads it with
// LoadLibraryA under its bare name; both searches are made safe here, before
// WinMain runs, and the viewer's code stays as it is:
//
// - LoadLibraryA: the process's default library folders become the
//   program's folder and the system folder (SetDefaultDllDirectories), and
//   SetDllDirectoryA("") takes the current folder out of the older search
//   order of a Windows without that call.
// - OpenFile: it searches the current folder second, and no setting of the
//   process changes that. The program defines OpenFile's import slot
//   itself: a bare name tested with OF_EXIST is looked for in the program's
//   folder, then in the system folder, by the system's own OpenFile given the
//   full path; every other call goes to the system's OpenFile unchanged.
#include "programs/glyphix/windows/import_slot.h"

#include "platform/win32.h"

#include <cstring>

namespace {

typedef HFILE(WINAPI* OpenFileCall)(LPCSTR, LPOFSTRUCT, UINT);
typedef BOOL(WINAPI* SetDefaultDllDirectoriesCall)(DWORD);

HMODULE kernel32() {
    return GetModuleHandleA("kernel32.dll");
}

// A name that OpenFile would search for: no folder, no drive.
bool isBareName(LPCSTR name) {
    return name != nullptr && std::strpbrk(name, "\\/:") == nullptr;
}

// The program's own folder (its module's path up to the last backslash);
// false when the path does not fit.
bool programFolder(char* folder, DWORD capacity) {
    const DWORD length = GetModuleFileNameA(nullptr, folder, capacity);
    if (length == 0 || length >= capacity) {
        return false;
    }
    char* slash = std::strrchr(folder, '\\');
    if (slash == nullptr) {
        return false;
    }
    *slash = '\0';
    return true;
}

bool systemFolder(char* folder, DWORD capacity) {
    const UINT length = GetSystemDirectoryA(folder, capacity);
    return length != 0 && length < capacity;
}

// The system's OpenFile on `folder`\`name`; HFILE_ERROR, with the record
// telling "not found", for a path longer than OpenFile takes.
HFILE openFileIn(OpenFileCall systemOpenFile, const char* folder, LPCSTR name,
                 LPOFSTRUCT reOpenBuff, UINT style) {
    char path[OFS_MAXPATHNAME];
    const size_t folderLength = std::strlen(folder);
    const size_t nameLength = std::strlen(name);
    if (folderLength + 1 + nameLength + 1 > sizeof path) {
        reOpenBuff->nErrCode = ERROR_FILE_NOT_FOUND;
        return HFILE_ERROR;
    }
    std::memcpy(path, folder, folderLength);
    path[folderLength] = '\\';
    std::memcpy(path + folderLength + 1, name, nameLength + 1);
    return systemOpenFile(path, reOpenBuff, style);
}

HFILE WINAPI openFileWhereLibrariesAre(LPCSTR fileName, LPOFSTRUCT reOpenBuff, UINT style) {
    const auto systemOpenFile = reinterpret_cast<OpenFileCall>(
        reinterpret_cast<void (*)()>(GetProcAddress(kernel32(), "OpenFile")));
    if (systemOpenFile == nullptr) {
        return HFILE_ERROR;
    }
    if ((style & OF_EXIST) == 0 || !isBareName(fileName) || reOpenBuff == nullptr) {
        return systemOpenFile(fileName, reOpenBuff, style);
    }
    char folder[MAX_PATH];
    if (programFolder(folder, sizeof folder)) {
        const HFILE found = openFileIn(systemOpenFile, folder, fileName, reOpenBuff, style);
        if (found != HFILE_ERROR) {
            return found;
        }
    }
    if (systemFolder(folder, sizeof folder)) {
        return openFileIn(systemOpenFile, folder, fileName, reOpenBuff, style);
    }
    reOpenBuff->nErrCode = ERROR_FILE_NOT_FOUND;
    return HFILE_ERROR;
}

// SetDefaultDllDirectories came with Windows 8 (and an update of Windows 7):
// looked up, so that the program still starts where it is missing.
void restrictLibrarySearch() {
    const auto setDefaultDllDirectories = reinterpret_cast<SetDefaultDllDirectoriesCall>(
        reinterpret_cast<void (*)()>(GetProcAddress(kernel32(), "SetDefaultDllDirectories")));
    if (setDefaultDllDirectories != nullptr) {
        setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_APPLICATION_DIR |
                                 LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    SetDllDirectoryA("");
}

// Runs with the program's other static objects, before the C run-time
// library calls WinMain.
struct LibrarySearchAtStart {
    LibrarySearchAtStart() { restrictLibrarySearch(); }
} const librarySearchAtStart;

} // namespace

extern "C" OpenFileCall openFileSlot __asm__(IMPORT_SLOT(OpenFile, 12));
OpenFileCall openFileSlot = openFileWhereLibrariesAre;
