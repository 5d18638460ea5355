/*
 * Reads the command line in place, keeping no state between calls. The switch sign, the letter and
 * the separator are checked first; the letter then decides whether the rest must be empty, hold a
 * handle or is ignored. A handle that cannot be read makes the whole line invalid.
 */
#include "viewer/saver/saver_command_line.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {

const char* skipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    return text;
}

// A window handle as Windows writes it, its decimal number, followed by
// nothing but blanks; nullptr for anything else (no digits, a sign, letters,
// a number beyond a handle).
HWND readWindow(const char* text) {
    text = skipBlanks(text);
    // strtoull would itself accept a sign and wrap "-1" to a huge value, so the first character
    // must be a digit.
    if (!std::isdigit(static_cast<unsigned char>(*text))) {
        return nullptr;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // Zero is refused because nullptr already means failure to the callers.
    if (errno != 0 || *skipBlanks(end) != '\0' || value == 0 || value > UINTPTR_MAX) {
        return nullptr;
    }
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(value));
}

} // namespace

SaverStart readSaverCommandLine(const char* commandLine) {
    const char* text = skipBlanks(commandLine != nullptr ? commandLine : "");
    if (*text == '\0') {
        return SaverStart{SaverMode::settings, nullptr};
    }
    if (*text != '/' && *text != '-') {
        return SaverStart{SaverMode::invalid, nullptr};
    }
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
    // For a lone "/", rest stays on the terminator instead of passing it.
    const char* rest = text[1] != '\0' ? text + 2 : text + 1;
    const bool nothingMore = *skipBlanks(rest) == '\0';
    // After the letter: the end, a colon or a blank, never more letters.
    const bool separated = *rest == '\0' || *rest == ':' || *rest == ' ' || *rest == '\t';
    if (!separated) {
        return SaverStart{SaverMode::invalid, nullptr};
    }
    // One colon is skipped: "/c:1234" leaves "1234", while "/c:" leaves nothing and is invalid.
    const char* argument = *rest == ':' ? rest + 1 : rest;
    switch (letter) {
    case 's':
        return SaverStart{nothingMore ? SaverMode::screen : SaverMode::invalid, nullptr};
    case 'c':
        if (nothingMore) {
            return SaverStart{SaverMode::settings, nullptr};
        }
        if (HWND owner = readWindow(argument)) {
            return SaverStart{SaverMode::settings, owner};
        }
        return SaverStart{SaverMode::invalid, nullptr};
    case 'p':
        if (HWND window = readWindow(argument)) {
            return SaverStart{SaverMode::preview, window};
        }
        return SaverStart{SaverMode::invalid, nullptr};
    // Whatever follows the separator is ignored.
    case 'a':
        return SaverStart{SaverMode::password, nullptr};
    default:
        return SaverStart{SaverMode::invalid, nullptr};
    }
}
