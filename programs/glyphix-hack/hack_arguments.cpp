/*
 * Turns the command line and the value of XSCREENSAVER_WINDOW into one target to draw in, or into
 * an error text. A single pass over the arguments collects which targets were asked for and checks
 * window ids as they are met. Only then is the choice made, in a fixed order: -window-id, -window,
 * the environment's window, -root, and a window of its own when nothing is named. The result is
 * written only on success, and the error only on failure.
 */
#include "programs/glyphix-hack/hack_arguments.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// "-name" or "--name".
bool isOption(const char* argument, const char* name) {
    if (argument[0] != '-') {
        return false;
    }
    // "-root" and "--root" both leave "root"; a lone "-" leaves an empty text, which matches no
    // option name.
    const char* bare = argument[1] == '-' ? argument + 2 : argument + 1;
    return std::strcmp(bare, name) == 0;
}

// An X window id as xscreensaver writes it (hexadecimal with 0x) or in
// decimal: all of the text, more than 0, within 32 bits.
bool readWindowId(const char* text, uint32_t* window) {
    if (text == nullptr || *text == '\0' || *text == '-' || *text == '+' || *text == ' ') {
        return false;
    }
    const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // strtoull reports overflow through errno but does not clear it on success, so an old error
    // would otherwise reject a good id.
    errno = 0;
    char* end = nullptr;
    // The base is given outright, so that a leading zero does not mean octal: "010" is 10, "0x10"
    // is 16.
    const unsigned long long value = std::strtoull(hex ? text + 2 : text, &end, hex ? 16 : 10);
    // "0x" alone stops where it began, "12ab" leaves "ab" unread, and "0x100000000" is one more
    // than 32 bits hold.
    if (errno != 0 || end == (hex ? text + 2 : text) || *end != '\0' || value == 0 ||
        value > UINT32_MAX) {
        return false;
    }
    *window = static_cast<uint32_t>(value);
    return true;
}

} // namespace

bool readHackArguments(int argc, const char* const* argv, const char* screensaverWindow,
                       HackArguments* out, std::string* error) {
    bool root = false;
    bool own = false;
    bool given = false;
    uint32_t window = 0;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // Help ends the reading at once: what follows it is not checked, but a bad option before
        // it has already failed.
        if (isOption(argument, "help") || isOption(argument, "h")) {
            *out = HackArguments{HackTarget::help, 0, false};
            return true;
        }
        if (isOption(argument, "root")) {
            root = true;
        } else if (isOption(argument, "window")) {
            own = true;
        } else if (isOption(argument, "window-id")) {
            if (i + 1 >= argc || !readWindowId(argv[i + 1], &window)) {
                *error = std::string("-window-id needs an X window id, not ") +
                         (i + 1 < argc ? "\"" + std::string(argv[i + 1]) + "\"" : "nothing");
                return false;
            }
            given = true;
            ++i;
        } else if (isOption(argument, "display")) {
            if (i + 1 >= argc) {
                *error = "-display needs a display name";
                return false;
            }
            // Steps over the name, which would otherwise be read as an option itself.
            ++i;
        } else {
            *error = std::string("unknown option \"") + argument + "\"";
            return false;
        }
    }
    // Counts different options, not repetitions: "-root -root" passes, and of two -window-id the
    // last one holds.
    if (int(root) + int(own) + int(given) > 1) {
        *error = "only one of -root, -window and -window-id";
        return false;
    }
    if (given) {
        *out = HackArguments{HackTarget::given, window, false};
        return true;
    }
    if (own) {
        *out = HackArguments{HackTarget::own, 0, false};
        return true;
    }
    // Reached with -root or with no target, so the environment's window wins over -root. An empty
    // value counts as unset, a malformed one fails rather than falling back.
    if (screensaverWindow != nullptr && *screensaverWindow != '\0') {
        if (!readWindowId(screensaverWindow, &window)) {
            *error =
                std::string("XSCREENSAVER_WINDOW is no X window id: \"") + screensaverWindow + "\"";
            return false;
        }
        *out = HackArguments{HackTarget::given, window, true};
        return true;
    }
    *out = HackArguments{root ? HackTarget::root : HackTarget::own, 0, false};
    return true;
}

const char* hackUsage() {
    return "usage: glyphix-hack [-root | -window | -window-id ID] [-display NAME]\n"
           "  draws GLYPHIX in the window of XSCREENSAVER_WINDOW when it is set,\n"
           "  -root      else on the root window,\n"
           "  -window    in a window of its own (also without any option),\n"
           "  -window-id in the X window ID (hexadecimal with 0x, or decimal).\n"
           "Its settings are the viewer's, in glyphix.ini: open them in GLYPHIX with 設定(&S).\n";
}
