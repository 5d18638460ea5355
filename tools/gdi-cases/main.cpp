// gdi-cases: runs reference case files through the raster surface.
//
//     gdi-cases FILE...
//
// Prints "ok NAME" or "FAIL NAME" and both pictures for every case. Exit 0
// when all cases pass, 1 when any fails, 2 when a file cannot be read or holds
// a malformed line (named on standard error) or no file is given.
#include "tools/gdi-cases/case_file.h"
#include "tools/gdi-cases/case_run.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gdi-cases FILE...\n");
        return 2;
    }
    std::vector<GdiCase> cases;
    for (int i = 1; i < argc; ++i) {
        std::string error;
        if (!readCaseFile(argv[i], cases, error)) {
            std::fprintf(stderr, "gdi-cases: %s\n", error.c_str());
            return 2;
        }
    }
    int failures = 0;
    for (const GdiCase& c : cases) {
        std::vector<std::string> actual = runCase(c);
        if (actual == c.expect) {
            std::printf("ok %s\n", c.name.c_str());
            continue;
        }
        ++failures;
        std::printf("FAIL %s\n%s", c.name.c_str(), sideBySide(c.expect, actual).c_str());
    }
    return failures == 0 ? 0 : 1;
}
