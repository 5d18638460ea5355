/*
 * Judges a typed name and turns it into the bytes a record holds. The registering path runs every
 * rule once and hands back either bytes or a message, while the field's path only counts bytes at
 * each change, so a half-typed name is not refused for anything but its length. Both measure
 * against shapeNameBytes in code page 932, not in UTF-8.
 */
#include "editor/model/record_name.h"

#include "editor/model/editor_texts.h"
#include "platform/text/cp932.h"
#include "viewer/shapes/shape_record.h"
#include "viewer/shapes/shape_text.h"

#include <algorithm>
#include <strings.h>

namespace {

constexpr std::string_view ideographicSpace = "\xE3\x80\x80"; // U+3000

// The blank at the start of `text`: its length in bytes, 0 when none.
size_t blankAt(std::string_view text) {
    if (!text.empty() && (text[0] == ' ' || text[0] == '\t')) {
        return 1;
    }
    // A tail shorter than three bytes gives a shorter substr, which simply compares unequal.
    return text.substr(0, ideographicSpace.size()) == ideographicSpace ? ideographicSpace.size()
                                                                       : 0;
}

bool endsWithBlank(std::string_view text) {
    return !text.empty() &&
           (text.back() == ' ' || text.back() == '\t' ||
            (text.size() >= ideographicSpace.size() &&
             text.substr(text.size() - ideographicSpace.size()) == ideographicSpace));
}

bool onlyBlanks(std::string_view text) {
    while (size_t blank = blankAt(text)) {
        text.remove_prefix(blank);
    }
    return text.empty();
}

bool hasControlCharacter(std::string_view text) {
    // Taken as unsigned so that UTF-8 bytes from 0x80 up do not count as negative and pass for
    // control characters.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

bool beginsWithTerminator(std::string_view text) {
    std::string_view end = shapeListEndText;
    return text.size() >= end.size() && strncasecmp(text.data(), end.data(), end.size()) == 0;
}

// The first rule broken gives the message; nullptr means accepted. Blank names are tested first,
// as they would also match the rule on surrounding blanks. `bytes` is filled only by the
// conversion, so the length and terminator tests must stay after it; on a refusal it may hold
// bytes that the caller must not use.
const char* refusal(std::string_view typed, std::string& bytes) {
    if (onlyBlanks(typed)) {
        return editorText::blankName;
    }
    if (typed.find(',') != std::string_view::npos) {
        return editorText::commaInName;
    }
    if (hasControlCharacter(typed)) {
        return editorText::lineBreakInName;
    }
    if (blankAt(typed) != 0 || endsWithBlank(typed)) {
        return editorText::blankAroundName;
    }
    if (!utf8ToCp932(typed, bytes)) {
        return editorText::notInCodePage;
    }
    if (bytes.size() > static_cast<size_t>(shapeNameBytes)) {
        return editorText::nameTooLong;
    }
    if (beginsWithTerminator(bytes)) {
        return editorText::terminatorName;
    }
    return nullptr;
}

// The length in bytes of the UTF-8 sequence that `lead` begins.
size_t sequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

std::string recordNameBytes(std::string_view typed, std::string& message) {
    std::string bytes;
    const char* refused = refusal(typed, bytes);
    if (refused != nullptr) {
        message = refused;
        return {};
    }
    message.clear();
    return bytes;
}

int recordNameLength(std::string_view typed) {
    int length = 0;
    // Converted one character at a time, so that one without a form adds 2 and the count goes on.
    // "A" counts 1, a half-width katakana 1 although it takes three bytes in UTF-8, and "図" 2.
    while (!typed.empty()) {
        // A sequence cut off at the end of the text would otherwise reach past it.
        size_t size = std::min(sequenceLength(static_cast<unsigned char>(typed[0])), typed.size());
        std::string bytes;
        length += utf8ToCp932(typed.substr(0, size), bytes) ? static_cast<int>(bytes.size()) : 2;
        typed.remove_prefix(size);
    }
    return length;
}

std::string nameFieldRefusal(std::string_view proposed) {
    return recordNameLength(proposed) > shapeNameBytes ? editorText::nameTooLong : "";
}

// The result points into `value` and copies nothing, so the text behind it must outlive the
// result.
std::string_view nameFieldOf(std::string_view value) {
    FieldCursor fields{value.data(), value.data() + value.size()};
    const char* begin = value.data();
    int length = 0;
    fields.nextField(begin, length);
    return {begin, static_cast<size_t>(length)};
}
