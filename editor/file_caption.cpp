// The file's place is the one thing of the caption that differs between the
// systems: the path Windows' profile calls were given (placeIniFile), or the
// one this system's profile layer takes a bare name to, the home folder
// written "~".
#include "editor/file_caption.h"

#include "viewer/settings/settings.h"

#ifndef _WIN32
#include "platform/profile/profile_path.h"

#include <cstdlib>
#endif

namespace {

std::string fileShown() {
#ifdef _WIN32
    return iniFileName;
#else
    profile::ProfilePath path;
    if (!profile::resolveProfilePath(iniFileName, path)) {
        return iniFileName;
    }
    std::string file = path.text;
    const char* home = std::getenv("HOME");
    std::string prefix = home != nullptr ? std::string(home) : "";
    if (prefix.size() > 1 && file.rfind(prefix + "/", 0) == 0) {
        file = "~" + file.substr(prefix.size());
    }
    return file;
#endif
}

} // namespace

std::string fileCaption() {
    return "GLYPHED:文字座標の設定 (" + fileShown() + ")";
}
