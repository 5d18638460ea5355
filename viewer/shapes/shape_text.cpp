#include "viewer/shapes/shape_text.h"

#include "platform/win32.h"
#include "viewer/render/truncate.h"
#include "viewer/shapes/shape_record.h"

#include <charconv>
#include <cmath>
#include <cstring>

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

// Whether decimal digits with an optional fraction and exponent, as
// decimalNumberEnd found them, stand for a value of 1 or more: the power of
// ten of the first non-zero digit plus the exponent, which is held at a bound
// far beyond any double's range.
bool magnitudeAtLeastOne(const char* p, const char* end) {
    const char* integerEnd = skipDigits(p, end);
    const char* fractionEnd = integerEnd;
    if (fractionEnd < end && *fractionEnd == '.') {
        fractionEnd = skipDigits(fractionEnd + 1, end);
    }
    const char* first = p;
    while (first < fractionEnd && (*first == '0' || *first == '.')) {
        ++first;
    }
    if (first == fractionEnd) {
        return false; // all zeros
    }
    const long long order = first < integerEnd ? integerEnd - first - 1 : integerEnd - first;
    long long power = 0;
    const char* exponent = fractionEnd;
    if (exponent < end && (*exponent == 'e' || *exponent == 'E')) {
        ++exponent;
        const bool negativePower = exponent < end && *exponent == '-';
        if (exponent < end && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        for (; exponent < end && isDigit(*exponent); ++exponent) {
            if (power < 1000000) {
                power = power * 10 + (*exponent - '0');
            }
        }
        power = negativePower ? -power : power;
    }
    return order + power >= 0;
}

// Decimal text (a sign, digits with an optional fraction and exponent) to the
// nearest double, with '.' as the decimal point whatever the process's locale
// says. Beyond the range of doubles the value is infinite (from 1 up) or zero
// (below 1), as the C library's reading gives it.
double decimalTextToDouble(const char* begin, const char* end) {
    const bool negative = begin < end && *begin == '-';
    if (begin < end && (*begin == '+' || *begin == '-')) {
        ++begin;
    }
    double value = 0.0;
    if (std::from_chars(begin, end, value, std::chars_format::general).ec ==
        std::errc::result_out_of_range) {
        value = magnitudeAtLeastOne(begin, end) ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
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
    size_t numberLength = static_cast<size_t>(numberEnd - numberStart);
    if (numberLength > shapeValueMaxLength) {
        numberLength = shapeValueMaxLength;
    }
    return truncateToInt32(decimalTextToDouble(numberStart, numberStart + numberLength));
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
