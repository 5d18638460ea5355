// The text rules of a profile (INI) file, shared by the reader's index and
// the writer's edits: how lines end, what a blank is, how a line is
// classified, and how section and key names compare (ASCII letters without
// regard to case, every other character as it is).
#pragma once

#include <cstdint>
#include <string_view>

namespace profile {

// How the bytes of a text form characters. A file without a byte-order mark
// holds code page 932 text, in which the second byte of a two-byte character
// may have the value of an ASCII "]" or letter; such a byte is part of its
// character and never read as that ASCII character. A Unicode file is read in
// its UTF-8 form (file_encoding.h), in which no ASCII byte belongs to another
// character.
enum class Charset { Cp932, Utf8 };

// The length of the character at `at`: 2 for a code page 932 lead byte with
// a byte after it, else 1.
size_t characterLength(std::string_view text, size_t at, Charset charset);

// The first character `c` (an ASCII character) in `text`, or npos.
size_t findCharacter(std::string_view text, char c, Charset charset);

// Whether code page 932 text ends with the first byte of a two-byte
// character and not its second: the byte that follows the text would be
// read as the character's second byte.
bool endsInsideCharacter(std::string_view text);

// Blanks surround names and values and are removed from them. As in
// Windows, Ctrl-Z (0x1A, the end-of-file mark of old editors) is a blank
// too: "\x1ASIZE=5" is the key "SIZE".
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

// As in Windows: a line ends with LF, CR LF or a CR alone; CR CR LF, which
// some editors make of CR LF, is one line end too.
inline bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

std::string_view trimBlanks(std::string_view text);

// A value enclosed in one pair of matching quotes (double or single) loses
// them; anything else is returned unchanged.
std::string_view unquote(std::string_view value);

// The text up to its first NUL byte: what a caller sees of a value as a C
// string.
std::string_view upToNul(std::string_view text);

// Hash of a name with ASCII letters folded to lower case, so that names that
// compare equal hash equal.
uint32_t nameHash(std::string_view name, Charset charset);
bool namesEqual(std::string_view a, std::string_view b, Charset charset);

enum class LineKind {
    Other,   // blank line, ";" comment, a "[" without its "]"
    Section, // "[name]"
    Key,     // "name=value"
    BareKey, // "name" without "=": as in Windows, the key without a value
};

struct IniLine {
    LineKind kind;
    std::string_view name;  // trimmed section or key name
    std::string_view value; // Key only: trimmed and unquoted value
};

// Classifies one line given without its line end. As in Windows, a section
// name runs from the "[" to the last "]" of the line, so "[A]]" names the
// section "A]", and a line that opens a bracket but never closes it starts
// no section: the keys after it stay in the section before.
IniLine classifyLine(std::string_view line, Charset charset);

// The end of the line's text that starts at `offset` (its first CR or LF, or
// the end of the text), and the position just past its line end.
size_t endOfLineText(std::string_view text, size_t offset);
size_t endOfLine(std::string_view text, size_t offset);
// The position just past the line end that begins at `at` (an end of a
// line's text).
size_t pastLineBreak(std::string_view text, size_t at);

} // namespace profile
