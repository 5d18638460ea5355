#include "editor/model/record_file_place.h"

#include "viewer/settings/settings.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include "platform/profile/profile_path.h"
#include <unistd.h>
#endif

std::string recordFilePath() {
#ifdef _WIN32
    // The program has placed the name in the user's application-data folder.
    return iniFileName;
#else
    profile::ProfilePath path;
    return profile::resolveProfilePath(iniFileName, path) ? std::string(path.text)
                                                          : std::string(iniFileName);
#endif
}

FileAccess recordFileAccess() {
    std::string path = recordFilePath();
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return FileAccess::Missing;
        }
        return errno == EACCES ? FileAccess::NotPermitted : FileAccess::Unreadable;
    }
    if (S_ISDIR(info.st_mode)) {
        return FileAccess::Folder;
    }
    if (!S_ISREG(info.st_mode)) {
        return FileAccess::NotAFile;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return errno == EACCES || errno == EPERM ? FileAccess::NotPermitted
                                                 : FileAccess::Unreadable;
    }
    std::fclose(file);
    return FileAccess::Readable;
}

bool recordFileWritable() {
    std::string path = recordFilePath();
#ifdef _WIN32
    return _access(path.c_str(), 2) == 0 || errno == ENOENT;
#else
    return access(path.c_str(), W_OK) == 0 || errno == ENOENT;
#endif
}
