// Turns the file name given to a profile call into the path of a real file.
#pragma once

#include <climits>
#include <cstddef>

namespace profile {

struct ProfilePath {
    char text[PATH_MAX];
    // The name was bare, so the file lives in the layer's folder, which the
    // first write creates when it is missing.
    bool inProfileFolder;
};

// A bare name (no '/') means a file of that name in the folder set by
// setProfileLocation, or by default $XDG_CONFIG_HOME/glyphix/ (an unset,
// empty or relative XDG_CONFIG_HOME means ~/.config); when
// setProfileLocation named one file, every bare name means that file. A
// name with a '/' is used as the path it is. Returns false for a null or
// empty name, a path too long for PATH_MAX, or no home folder to be found.
bool resolveProfilePath(const char* fileName, ProfilePath& out);

} // namespace profile
