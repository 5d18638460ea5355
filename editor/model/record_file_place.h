// The file the records live in, as the file system sees it: where the
// profile calls find "glyphix.ini", and whether that file can be read. The profile calls read a
// file they cannot open as an empty one, so the editor asks the file system itself to say why.
#pragma once

#include <string>

enum class FileAccess {
    Readable,
    Missing,      // no file yet: the first save makes it
    NotPermitted, // the user may not read it (or a folder on its way)
    Folder,       // a folder has its name
    NotAFile,     // a device, a pipe or the like
    Unreadable,   // any other failure to open it
};

// Whether the profile calls read what the file holds: it is readable, or
// there is none, which reads as empty.
inline bool accessReadsFile(FileAccess access) {
    return access == FileAccess::Readable || access == FileAccess::Missing;
}

// The path of the file that "glyphix.ini" names, or the bare name when
// there is none to be found.
std::string recordFilePath();
// The same path as UTF-8, for the texts that name it (on Windows the path is
// the system's code page 932 bytes).
std::string recordFilePathText();

// What the file system says of the file now.
FileAccess recordFileAccess();
