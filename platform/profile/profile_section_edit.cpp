/*
 * Builds the new text in one forward pass: old text around the matching sections is copied, and
 * the new lines go in after the first matching header. `kept` is the offset up to which the old
 * text has been copied or dropped, so the index must list sections in file order. Comparing the
 * result with the old text at the end tells the caller whether there is anything to write.
 */
#include "platform/profile/profile_section_edit.h"

#include "platform/profile/ini_text.h"
#include "platform/profile/profile_edit.h"

namespace profile {

namespace {

std::string entryLines(const std::vector<SectionEntry>& entries, std::string_view eol) {
    std::string lines;
    for (const SectionEntry& entry : entries) {
        lines.append(entry.key);
        lines.append("=");
        lines.append(entry.value);
        lines.append(eol);
    }
    return lines;
}

// Appends `text` to `out`, ending an unfinished last line first.
void appendOnNewLine(std::string& out, std::string_view text, std::string_view eol) {
    if (text.empty())
        return;
    if (!out.empty() && out.back() != '\n')
        out.append(eol);
    out.append(text);
}

} // namespace

bool replaceSectionContent(std::string_view text, const IniIndex& index, std::string_view section,
                           const std::vector<SectionEntry>& entries, std::string& out) {
    std::string_view name = trimBlanks(section);
    std::string_view eol = lineEndStyle(text);
    std::string lines = entryLines(entries, eol);
    out.clear();
    out.reserve(text.size() + lines.size() + name.size() + 8);
    size_t kept = 0;
    bool replaced = false;
    for (const IniSection& candidate : index.sections()) {
        if (!namesEqual(index.nameOf(candidate), name, index.charset()))
            continue;
        size_t begin = endOfLine(text, candidate.headerOffset);
        // Without keys the range is empty, so comments under a bare header stay.
        size_t end =
            candidate.keyCount > 0
                ? endOfLine(text, index.keysOf(candidate)[candidate.keyCount - 1].lineOffset)
                : begin;
        out.append(text.substr(kept, begin - kept));
        // A header that ends the file without a line break gets one first; "[a]" would otherwise
        // become "[a]x=1".
        if (!replaced)
            appendOnNewLine(out, lines, eol);
        replaced = true;
        kept = end;
    }
    out.append(text.substr(kept));
    if (!replaced) {
        appendOnNewLine(out, "[", eol);
        out.append(name);
        out.append("]");
        out.append(eol);
        out.append(lines);
    }
    return out != text;
}

} // namespace profile
