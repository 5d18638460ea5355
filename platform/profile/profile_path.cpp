#include "platform/profile/profile_path.h"

#include "platform/profile/profile_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

enum class LocationKind { Default, Folder, File };

struct Location {
    std::mutex mutex;
    LocationKind kind = LocationKind::Default;
    std::string path;
};

Location& location() {
    static Location instance;
    return instance;
}

bool isFolder(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Writes "<folder>/<name>" (one separator) into `out`.
bool joinPath(const char* folder, const char* name, ProfilePath& out) {
    size_t length = std::strlen(folder);
    const char* separator = (length > 0 && folder[length - 1] == '/') ? "" : "/";
    int written = std::snprintf(out.text, sizeof out.text, "%s%s%s", folder, separator, name);
    return written > 0 && static_cast<size_t>(written) < sizeof out.text;
}

const char* homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return home;
    struct passwd* entry = getpwuid(getuid());
    return entry != nullptr ? entry->pw_dir : nullptr;
}

bool resolveDefault(const char* fileName, ProfilePath& out) {
    char folder[PATH_MAX];
    const char* config = std::getenv("XDG_CONFIG_HOME");
    int written;
    if (config != nullptr && config[0] == '/') {
        written = std::snprintf(folder, sizeof folder, "%s/glyphix", config);
    } else {
        const char* home = homeFolder();
        if (home == nullptr || home[0] == '\0')
            return false;
        written = std::snprintf(folder, sizeof folder, "%s/.config/glyphix", home);
    }
    if (written <= 0 || static_cast<size_t>(written) >= sizeof folder)
        return false;
    return joinPath(folder, fileName, out);
}

} // namespace

bool resolveProfilePath(const char* fileName, ProfilePath& out) {
    out.inProfileFolder = false;
    if (fileName == nullptr || fileName[0] == '\0')
        return false;
    if (std::strchr(fileName, '/') != nullptr) {
        size_t length = std::strlen(fileName);
        if (length >= sizeof out.text)
            return false;
        std::memcpy(out.text, fileName, length + 1);
        return true;
    }
    out.inProfileFolder = true;
    Location& where = location();
    std::lock_guard<std::mutex> guard(where.mutex);
    switch (where.kind) {
    case LocationKind::Folder:
        return joinPath(where.path.c_str(), fileName, out);
    case LocationKind::File:
        if (where.path.size() >= sizeof out.text)
            return false;
        std::memcpy(out.text, where.path.c_str(), where.path.size() + 1);
        return true;
    case LocationKind::Default:
        break;
    }
    return resolveDefault(fileName, out);
}

} // namespace profile

void setProfileLocation(const char* path) {
    using namespace profile;
    Location& where = location();
    std::lock_guard<std::mutex> guard(where.mutex);
    if (path == nullptr || path[0] == '\0') {
        where.kind = LocationKind::Default;
        where.path.clear();
        return;
    }
    where.path = path;
    bool folder = where.path.back() == '/' || isFolder(path);
    where.kind = folder ? LocationKind::Folder : LocationKind::File;
}
