/*
 * Turns a file or library name into the path of an existing regular file, or an empty string.
 * findModuleFile checks a name with a slash directly and hands any other to findInFolder, folder
 * by folder, until one gives a path. The first folder is the one setProgramFolder stored, or else
 * the running executable's.
 */
#include "platform/kernel/module_search.h"
#include "platform/win32.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

std::string programFolderOverride;
// Kept apart from the text so that an empty override still counts: the program folder is then
// skipped.
bool programFolderOverridden = false;

std::string executableFolder() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return "";
    }
    // readlink writes no terminating zero; the size passed above leaves room for it.
    path[length] = '\0';
    char* slash = std::strrchr(path, '/');
    if (slash == nullptr) {
        return "";
    }
    *slash = '\0';
    // For "/viewer" the cut leaves an empty text, which means the root folder.
    return path[0] == '\0' ? "/" : path;
}

bool isRegularFile(const std::string& path) {
    // stat follows symbolic links, so a link to a library counts.
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The entry of `folder` whose name equals `name` without regard to ASCII
// case; an exact match wins over a folded one.
std::string findInFolder(const std::string& folder, const char* name) {
    // Without this test, an unknown folder would search the root.
    if (folder.empty()) {
        return "";
    }
    std::string exact = folder + "/" + name;
    if (isRegularFile(exact)) {
        return exact;
    }
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return "";
    }
    std::string found;
    while (const dirent* entry = readdir(dir)) {
        if (lstrcmpiA(entry->d_name, name) == 0 && isRegularFile(folder + "/" + entry->d_name)) {
            found = folder + "/" + entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

const char* const systemLibraryFolders[] = {
#ifdef GLYPHIX_LIBRARY_ARCHITECTURE
    "/usr/local/lib/" GLYPHIX_LIBRARY_ARCHITECTURE,
    "/usr/lib/" GLYPHIX_LIBRARY_ARCHITECTURE,
    "/lib/" GLYPHIX_LIBRARY_ARCHITECTURE,
#endif
    "/usr/local/lib",
    "/usr/lib",
    "/lib",
};

} // namespace

void setProgramFolder(const char* folder) {
    programFolderOverridden = folder != nullptr;
    programFolderOverride = folder != nullptr ? folder : "";
}

std::string findModuleFile(const char* name) {
    if (name == nullptr || name[0] == '\0') {
        return "";
    }
    if (std::strchr(name, '/') != nullptr) {
        return isRegularFile(name) ? name : "";
    }
    std::string found =
        findInFolder(programFolderOverridden ? programFolderOverride : executableFolder(), name);
    for (const char* folder : systemLibraryFolders) {
        if (!found.empty()) {
            break;
        }
        found = findInFolder(folder, name);
    }
    return found;
}
