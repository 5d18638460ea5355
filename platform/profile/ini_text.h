// The text rules of a profile (INI) file, shared by the reader's index and
// the writer's edits: what a blank is, how a line is classified, and how
// section and key names compare (ASCII letters without regard to case, every
// other byte as it is).
#pragma once

#include <cstdint>
#include <string_view>

namespace profile {

// Blanks surround names and values and are removed from them. A CR counts as
// a blank so that CR LF and LF line ends read alike.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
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
uint32_t nameHash(std::string_view name);
bool namesEqual(std::string_view a, std::string_view b);

enum class LineKind {
    Other,   // blank line, ";" comment, text without "=", or text before any section
    Section, // "[name]"
    Key,     // "name=value"
};

struct IniLine {
    LineKind kind;
    std::string_view name;  // trimmed section or key name
    std::string_view value; // Key only: trimmed and unquoted value
};

// Classifies one line given without its LF. A section header that never
// closes its bracket still starts a section, named by the rest of the line:
// the keys under it then belong to it rather than to the section before.
IniLine classifyLine(std::string_view line);

// Position just past the LF that ends the line containing `offset`, or the
// end of the text.
size_t endOfLine(std::string_view text, size_t offset);

} // namespace profile
