// library-search NAME...: where the start code of the program glyphix lets
// the viewer's two calls find each library name, as the viewer makes them
// for "Ctl3D32.Dll", one line each:
//
//     openfile NAME found PATH   or   openfile NAME missing
//     load NAME found PATH       or   load NAME missing
#include "platform/win32.h"

#include <cstdio>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        OFSTRUCT found{};
        if (OpenFile(argv[i], &found, OF_EXIST) != HFILE_ERROR) {
            std::printf("openfile %s found %s\n", argv[i], found.szPathName);
        } else {
            std::printf("openfile %s missing\n", argv[i]);
        }
        HMODULE library = LoadLibraryA(argv[i]);
        char path[MAX_PATH] = "";
        if (library != nullptr && GetModuleFileNameA(library, path, MAX_PATH) > 0) {
            std::printf("load %s found %s\n", argv[i], path);
            FreeLibrary(library);
        } else {
            std::printf("load %s missing\n", argv[i]);
        }
    }
    return 0;
}
