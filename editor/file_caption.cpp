// The caption names the file the records live in: the path Windows' profile
// calls were given (placeIniFile), or the one this system's profile layer
// takes a bare name to, the home folder written "~".
#include "editor/file_caption.h"

#include "editor/model/record_file_place.h"

#ifndef _WIN32
#include <cstdlib>
#endif

namespace {

std::string fileShown() {
    std::string file = recordFilePath();
#ifndef _WIN32
    const char* home = std::getenv("HOME");
    std::string prefix = home != nullptr ? std::string(home) : "";
    if (prefix.size() > 1 && file.rfind(prefix + "/", 0) == 0) {
        file = "~" + file.substr(prefix.size());
    }
#endif
    return file;
}

} // namespace

std::string fileCaption() {
    return "GLYPHED:文字座標の設定 (" + fileShown() + ")";
}
