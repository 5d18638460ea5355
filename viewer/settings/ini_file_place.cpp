// placeIniFile: the file in the user's application-data folder on Windows,
// the bare name elsewhere. The one place where the viewer differs between
// the systems, since only Windows' own profile calls take the bare name to
// a folder that cannot be written.
#include "viewer/settings/settings.h"

#include "platform/win32.h"

#ifdef _WIN32

#include <cstring>

namespace {

// Appends a backslash and `part` to the path; false, leaving the path as it
// was, when the whole would not fit in `capacity` bytes.
bool appendPathPart(char* path, size_t capacity, const char* part) {
    const size_t length = std::strlen(path);
    const size_t partLength = std::strlen(part);
    if (length + 1 + partLength + 1 > capacity) {
        return false;
    }
    path[length] = '\\';
    std::memcpy(path + length + 1, part, partLength + 1);
    return true;
}

} // namespace

void placeIniFile() {
    char path[iniFileNameCapacity] = "";
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                         path) != S_OK) {
        return;
    }
    // The folder is named after the program, as its INI section is.
    if (!appendPathPart(path, sizeof path, programName)) {
        return;
    }
    // The profile calls make no folder; an existing one is left as it is.
    CreateDirectoryA(path, nullptr);
    if (!appendPathPart(path, sizeof path, iniFileName)) {
        return;
    }
    std::memcpy(iniFileName, path, std::strlen(path) + 1);
}

#else

void placeIniFile() {}

#endif
