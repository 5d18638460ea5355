#include "viewer/shapes/shape_text.h"

#include "platform/win32.h"
#include "viewer/render/truncate.h"
#include "viewer/shapes/shape_record.h"

#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

bool isNumberBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text at `p` starts with `word` (lower case), without regard to case.
bool startsWithWord(const char* p, const char* end, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p >= end || (*p | 0x20) != *word) {
            return false;
        }
    }
    return true;
}

const char* skipDigits(const char* p, const char* end) {
    while (p < end && isDigit(*p)) {
        ++p;
    }
    return p;
}

// The end of the decimal number that starts at `p` (after its sign), or `p`
// when no digit is there.
const char* decimalNumberEnd(const char* p, const char* end) {
    const char* integerEnd = skipDigits(p, end);
    const char* numberEnd = integerEnd;
    bool hasDigits = integerEnd > p;
    if (numberEnd < end && *numberEnd == '.') {
        const char* fractionEnd = skipDigits(numberEnd + 1, end);
        hasDigits = hasDigits || fractionEnd > numberEnd + 1;
        numberEnd = fractionEnd;
    }
    if (!hasDigits) {
        return p;
    }
    if (numberEnd < end && (*numberEnd == 'e' || *numberEnd == 'E')) {
        const char* exponent = numberEnd + 1;
        if (exponent < end && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        const char* exponentEnd = skipDigits(exponent, end);
        if (exponentEnd > exponent) {
            numberEnd = exponentEnd;
        }
    }
    return numberEnd;
}

// The value of a number written with digits alone: the same as reading it as
// a double and truncating, since every integer below 2^31 is exact in a
// double, and quicker, which counts for records of up to 124 numbers.
int32_t plainIntegerValue(const char* digits, const char* end, bool negative) {
    constexpr int64_t beyondRange = int64_t{1} << 31;
    int64_t magnitude = 0;
    for (const char* p = digits; p < end && magnitude <= beyondRange; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
    }
    if (negative) {
        return magnitude >= beyondRange ? INT32_MIN : static_cast<int32_t>(-magnitude);
    }
    return magnitude >= beyondRange ? INT32_MAX : static_cast<int32_t>(magnitude);
}

// Decimal text to the nearest double, with '.' as the decimal point whatever
// the process's locale says.
double decimalTextToDouble(const char* text) {
    static locale_t plainLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (plainLocale == static_cast<locale_t>(0)) {
        return std::strtod(text, nullptr);
    }
    return strtod_l(text, nullptr, plainLocale);
}

} // namespace

bool FieldCursor::nextField(const char*& begin, int& length) {
    while (next < end && *next == ',') {
        ++next;
    }
    if (next >= end || *next == '\0') {
        return false;
    }
    begin = next;
    while (next < end && *next != ',' && *next != '\0') {
        ++next;
    }
    length = static_cast<int>(next - begin);
    return true;
}

int32_t readNumberField(const char* begin, int length) {
    const char* end = begin + length;
    const char* p = begin;
    while (p < end && isNumberBlank(*p)) {
        ++p;
    }
    const char* numberStart = p;
    bool negative = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) {
        ++p;
    }
    // Most fields are digits alone.
    const char* digitsEnd = skipDigits(p, end);
    bool fractionOrExponent =
        digitsEnd < end && (*digitsEnd == '.' || *digitsEnd == 'e' || *digitsEnd == 'E');
    if (digitsEnd > p && !fractionOrExponent) {
        return plainIntegerValue(p, digitsEnd, negative);
    }
    if (startsWithWord(p, end, "inf")) {
        return negative ? INT32_MIN : INT32_MAX;
    }
    if (startsWithWord(p, end, "nan")) {
        return 0;
    }
    const char* numberEnd = decimalNumberEnd(p, end);
    if (numberEnd == p) {
        return 0;
    }
    // A record holds at most 511 characters, so one number does too; longer
    // text is cut there, as the loader's buffer would cut it.
    char number[shapeValueMaxLength + 1];
    size_t numberLength = static_cast<size_t>(numberEnd - numberStart);
    if (numberLength > shapeValueMaxLength) {
        numberLength = shapeValueMaxLength;
    }
    std::memcpy(number, numberStart, numberLength);
    number[numberLength] = '\0';
    return truncateToInt32(decimalTextToDouble(number));
}

void copyShapeName(const char* begin, int length, char* name) {
    int copied = 0;
    while (copied < length && copied < shapeNameBytes) {
        bool leadByte = IsDBCSLeadByte(static_cast<BYTE>(begin[copied]));
        int characterBytes = (leadByte && copied + 1 < length) ? 2 : 1;
        if (copied + characterBytes > shapeNameBytes) {
            break;
        }
        copied += characterBytes;
    }
    std::memcpy(name, begin, static_cast<size_t>(copied));
    name[copied] = '\0';
}

bool fieldIsTerminator(const char* begin, int length, const char* terminator) {
    // Folding ASCII case keeps the length, so a field of another length differs.
    if (static_cast<size_t>(length) != std::strlen(terminator)) {
        return false;
    }
    char field[shapeValueMaxLength + 1];
    if (length > shapeValueMaxLength) {
        return false;
    }
    std::memcpy(field, begin, static_cast<size_t>(length));
    field[length] = '\0';
    return lstrcmpiA(field, terminator) == 0;
}
