// The folder and the name of a file's path, as the layer's writers need them.
#pragma once

#include <cstring>
#include <string>

namespace profile {

// "." for a bare name, "/" for a file at the root.
inline std::string folderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr)
        return ".";
    if (slash == path)
        return "/";
    return std::string(path, static_cast<size_t>(slash - path));
}

inline const char* baseNameOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? path : slash + 1;
}

} // namespace profile
