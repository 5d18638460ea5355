/*
 * Turns a file name into the path to open, written into the caller's fixed-size buffer. A name
 * with a slash is taken as it is; a bare name goes through one process-wide location, which is a
 * folder, a single file or the default configuration folder. The setter and the resolver share
 * that location under its mutex. A path that does not fit makes the resolver return false rather
 * than give a shortened path.
 */
#include "platform/profile/profile_path.h"

#include "platform/profile/profile_file.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <string>
#include <string_view>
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

// Builds a path in a ProfilePath from parts. Every read resolves its file
// name, so this stays a few copies (no formatting).
class PathBuilder {
  public:
    explicit PathBuilder(ProfilePath& out) : out_(out) { out_.text[0] = '\0'; }

    // Appends `part`; false once the path no longer fits.
    bool add(std::string_view part) {
        // The ">=" keeps a byte for the NUL: in a buffer of 16, 15 characters fit and 16 do not.
        // On failure the parts added before stay in the buffer, so callers must go by the result.
        if (used_ + part.size() >= sizeof out_.text)
            return false;
        std::memcpy(out_.text + used_, part.data(), part.size());
        used_ += part.size();
        out_.text[used_] = '\0';
        return true;
    }

    // Appends a '/' unless the path already ends in one.
    bool addSeparator() { return (used_ > 0 && out_.text[used_ - 1] == '/') || add("/"); }

  private:
    ProfilePath& out_;
    size_t used_ = 0;
};

bool joinPath(std::string_view folder, const char* name, ProfilePath& out) {
    PathBuilder path(out);
    return path.add(folder) && path.addSeparator() && path.add(name);
}

const char* homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return home;
    struct passwd* entry = getpwuid(getuid());
    return entry != nullptr ? entry->pw_dir : nullptr;
}

bool resolveDefault(const char* fileName, ProfilePath& out) {
    PathBuilder path(out);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is treated as if it were unset.
    if (config != nullptr && config[0] == '/') {
        if (!path.add(config))
            return false;
    } else {
        const char* home = homeFolder();
        if (home == nullptr || home[0] == '\0' || !path.add(home) || !path.addSeparator() ||
            !path.add(".config"))
            return false;
    }
    return path.addSeparator() && path.add("glyphix/") && path.add(fileName);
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
    // Held until the path is copied out, since setProfileLocation could otherwise replace the
    // string meanwhile.
    std::lock_guard<std::mutex> guard(where.mutex);
    switch (where.kind) {
    case LocationKind::Folder:
        return joinPath(where.path, fileName, out);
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
    // An empty path must leave here too, as back() below needs at least one character.
    if (path == nullptr || path[0] == '\0') {
        where.kind = LocationKind::Default;
        where.path.clear();
        return;
    }
    where.path = path;
    // Decided once, here: a folder made later at a path given without the final slash is still
    // taken as a file. The slash lets a folder be named before it exists.
    bool folder = where.path.back() == '/' || isFolder(path);
    where.kind = folder ? LocationKind::Folder : LocationKind::File;
}
