/*
 * Works out which path the profile calls would open and asks the file system about it, without
 * reading the content. Path and state are looked up anew at each call, so an answer holds only for
 * that moment.
 */
#include "editor/model/record_file_place.h"

#include "platform/text/cp932.h"
#include "viewer/settings/settings.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#ifndef _WIN32
#include "platform/profile/profile_path.h"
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

std::string recordFilePathText() {
#ifdef _WIN32
    return cp932ToUtf8(recordFilePath());
#else
    return recordFilePath();
#endif
}

FileAccess recordFileAccess() {
    std::string path = recordFilePath();
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        // ENOTDIR means that a plain file stands where the path needs a folder, so no file can
        // exist there.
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
    // stat succeeds even on a file the user may not read; only opening it tells. Folders and pipes
    // are ruled out before this, since opening a pipe could wait for its other end.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return errno == EACCES || errno == EPERM ? FileAccess::NotPermitted
                                                 : FileAccess::Unreadable;
    }
    std::fclose(file);
    return FileAccess::Readable;
}
