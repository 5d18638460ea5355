/*
 * Decides whether grabbing the desktop's image is allowed, from the user's xscreensaver file and
 * the system-wide defaults. Both files are read whole as text and searched for the same setting;
 * the user's answer goes first, the system's is asked only when the user's file gives none, and
 * without either the answer is no.
 */
#include "programs/glyphix-hack/xscreensaver_settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

constexpr char settingName[] = "grabDesktopImages";

std::string lowered(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values, which a plain char above 127 can have, hence
        // the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string trimmed(const std::string& text) {
    // '\r' is among them so that lines ending in CR LF read the same.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A boolean as X resources write it.
std::optional<bool> readBoolean(const std::string& text) {
    const std::string value = lowered(trimmed(text));
    if (value == "true" || value == "yes" || value == "on" || value == "1") {
        return true;
    }
    if (value == "false" || value == "no" || value == "off" || value == "0") {
        return false;
    }
    return std::nullopt;
}

// The resource's value in a file of "name: value" lines, whose name may
// stand after a class or a wildcard ("*grabDesktopImages",
// "XScreenSaver.grabDesktopImages"); the last such line counts, as in the
// resource database. Comments start with '!' or '#'.
std::optional<bool> settingIn(const std::string& text) {
    std::optional<bool> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string entry = trimmed(line);
        const size_t colon = entry.find(':');
        if (entry.empty() || entry[0] == '!' || entry[0] == '#' || colon == std::string::npos) {
            continue;
        }
        const std::string name = trimmed(entry.substr(0, colon));
        // sizeof counts the closing null character, which the comparison must leave out.
        const size_t length = sizeof settingName - 1;
        // The name must be the whole text or follow '*' or '.', so "XgrabDesktopImages" does not
        // match. Its case counts, unlike that of the value.
        const bool named = name.size() >= length &&
                           name.compare(name.size() - length, length, settingName) == 0 &&
                           (name.size() == length || name[name.size() - length - 1] == '*' ||
                            name[name.size() - length - 1] == '.');
        if (named) {
            // A value that is no boolean is passed over and leaves an earlier readable one
            // standing.
            if (std::optional<bool> value = readBoolean(entry.substr(colon + 1))) {
                found = value;
            }
        }
    }
    return found;
}

std::string fileText(const std::string& path) {
    // A file that cannot be opened yields an empty text, which then counts as having no setting.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

bool desktopGrabAllowed(const std::string& userSettings, const std::string& systemDefaults) {
    // Tests whether the user's file has a value, not whether it is true: a user's "False"
    // overrides a system "True".
    if (std::optional<bool> user = settingIn(userSettings)) {
        return *user;
    }
    return settingIn(systemDefaults).value_or(false);
}

bool desktopGrabAllowedHere() {
    const char* home = std::getenv("HOME");
    const std::string user = home != nullptr && *home != '\0'
                                 ? fileText(std::string(home) + "/.xscreensaver")
                                 : std::string();
    return desktopGrabAllowed(user, fileText("/etc/X11/app-defaults/XScreenSaver"));
}
