/*
 * Converts between UTF-8, code page 932 and the program's text, with one of two sets of the same
 * functions picked at compile time. charactersOf is shared by both, because it goes through
 * whichever utf8OfProgramText was built.
 */
#include "editor/program_text.h"

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

#ifdef _WIN32

std::string programTextOfUtf8(std::string_view utf8) {
    return utf8ToCp932Replacing(utf8);
}

// The name's bytes are already in the windows' code page here, so they are copied unchanged.
std::string programTextOfName(std::string_view cp932) {
    return std::string(cp932);
}

std::string utf8OfProgramText(std::string_view text) {
    return cp932ToUtf8(text);
}

std::string programTextOf(char32_t character) {
    return utf8ToCp932Replacing(utf8OfCharacter(character));
}

#else

std::string programTextOfUtf8(std::string_view utf8) {
    return std::string(utf8);
}

std::string programTextOfName(std::string_view cp932) {
    return cp932ToUtf8(cp932);
}

std::string utf8OfProgramText(std::string_view text) {
    return std::string(text);
}

std::string programTextOf(char32_t character) {
    return utf8OfCharacter(character);
}

#endif

std::u32string charactersOf(std::string_view text) {
    return charactersOfUtf8(utf8OfProgramText(text));
}
