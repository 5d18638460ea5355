// Where the kernel layer looks for a file or library named without a folder:
// the program's own folder, then the system's library folders, and never the
// current folder, so that a file planted in whatever folder the program was
// started from is never loaded. Names match without regard to ASCII case, as
// on Windows' file systems.
#pragma once

#include <string>

// Makes `folder` the program's own folder for the searches (tests and tools
// run the search on a folder of their own); nullptr restores the folder of
// the running executable.
void setProgramFolder(const char* folder);

// The full path of the file `name` in the search folders, or "" when none
// holds it. A name with a '/' is taken as it stands: the path itself when the
// file exists.
std::string findModuleFile(const char* name);
