// wsprintfA: the Windows formatting call. Its output, the terminating zero
// included, never exceeds 1024 bytes, as on Windows. Conversions:
// %[-][#][0][width][.precision][h|l](c d i u x X s %). There is no floating
// point and no '*' width, as in the Windows call; 'l' means 32 bits, since a
// Windows long has 32 bits. Any other character after '%' is copied as it
// stands.
#include "platform/win32.h"

#include <cstdarg>
#include <cstring>

namespace {

constexpr int outputLimit = 1024;       // bytes, the terminating zero included
constexpr int fieldLimit = outputLimit; // a wider field could not be stored anyway

struct Output {
    char* buffer;
    int length;
    void put(char c) {
        if (length < outputLimit - 1) {
            buffer[length++] = c;
        }
    }
    void repeat(char c, int count) {
        for (int i = 0; i < count; ++i) {
            put(c);
        }
    }
};

struct Conversion {
    bool leftAlign = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1; // none
    char size = 0;      // 'h', 'l' or none
    char type = 0;
};

// Reads decimal digits as a field size, saturating instead of overflowing.
int readCount(const char*& format) {
    int value = 0;
    while (*format >= '0' && *format <= '9') {
        int digit = *format - '0';
        value = value > (fieldLimit - digit) / 10 ? fieldLimit : value * 10 + digit;
        ++format;
    }
    return value;
}

// Parses the part after '%'; `format` is left after the conversion character.
Conversion readConversion(const char*& format) {
    Conversion conversion;
    for (;; ++format) {
        if (*format == '-') {
            conversion.leftAlign = true;
        } else if (*format == '#') {
            conversion.alternate = true;
        } else if (*format == '0') {
            conversion.zeroPad = true;
        } else {
            break;
        }
    }
    conversion.width = readCount(format);
    if (*format == '.') {
        ++format;
        conversion.precision = readCount(format);
    }
    if (*format == 'h' || *format == 'l') {
        conversion.size = *format++;
    }
    conversion.type = *format;
    if (*format != '\0') {
        ++format;
    }
    return conversion;
}

// Writes `body` (of `length` bytes, after `prefix`) padded to the field width.
void putField(Output& out, const Conversion& conversion, const char* prefix, const char* body,
              int length, int zeros) {
    int prefixLength = static_cast<int>(std::strlen(prefix));
    int used = prefixLength + zeros + length;
    int padding = conversion.width > used ? conversion.width - used : 0;
    if (!conversion.leftAlign && !conversion.zeroPad) {
        out.repeat(' ', padding);
    }
    for (int i = 0; i < prefixLength; ++i) {
        out.put(prefix[i]);
    }
    if (!conversion.leftAlign && conversion.zeroPad) {
        out.repeat('0', padding);
    }
    out.repeat('0', zeros);
    for (int i = 0; i < length; ++i) {
        out.put(body[i]);
    }
    if (conversion.leftAlign) {
        out.repeat(' ', padding);
    }
}

// Characters and texts are padded with blanks even where the flag asks for zeros.
void putSpacePadded(Output& out, const Conversion& conversion, const char* body, int length) {
    Conversion field = conversion;
    field.zeroPad = false;
    putField(out, field, "", body, length, 0);
}

void putNumber(Output& out, const Conversion& conversion, uint32_t magnitude, bool negative) {
    unsigned base = (conversion.type == 'x' || conversion.type == 'X') ? 16 : 10;
    const char* digitSet = conversion.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[16];
    int start = sizeof digits;
    do {
        digits[--start] = digitSet[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    const char* body = digits + start;
    int count = static_cast<int>(sizeof digits) - start;
    // A precision asks for that many digits at least, and 0 with precision 0 prints none.
    if (conversion.precision == 0 && count == 1 && body[0] == '0') {
        count = 0;
    }
    int zeros = conversion.precision > count ? conversion.precision - count : 0;
    const char* prefix = "";
    if (negative) {
        prefix = "-";
    } else if (conversion.alternate && base == 16 && count > 0 && body[0] != '0') {
        prefix = conversion.type == 'X' ? "0X" : "0x";
    }
    Conversion field = conversion;
    field.zeroPad = conversion.zeroPad && conversion.precision < 0;
    putField(out, field, prefix, body, count, zeros);
}

void putSigned(Output& out, const Conversion& conversion, int32_t value) {
    if (conversion.size == 'h') {
        value = static_cast<int16_t>(value);
    }
    // The magnitude is computed in unsigned arithmetic, so that the most
    // negative value has one too.
    uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    putNumber(out, conversion, magnitude, value < 0);
}

void putUnsigned(Output& out, const Conversion& conversion, uint32_t value) {
    if (conversion.size == 'h') {
        value = static_cast<uint16_t>(value);
    }
    putNumber(out, conversion, value, false);
}

void putText(Output& out, const Conversion& conversion, const char* text) {
    if (text == nullptr) {
        text = "(null)";
    }
    int length = 0;
    while (text[length] != '\0' && (conversion.precision < 0 || length < conversion.precision) &&
           length < outputLimit) {
        ++length;
    }
    putSpacePadded(out, conversion, text, length);
}

void putConversion(Output& out, const Conversion& conversion, va_list& args) {
    switch (conversion.type) {
    case 'd':
    case 'i':
        putSigned(out, conversion, static_cast<int32_t>(va_arg(args, int)));
        break;
    case 'u':
    case 'x':
    case 'X':
        putUnsigned(out, conversion, static_cast<uint32_t>(va_arg(args, unsigned int)));
        break;
    case 'c': {
        char c = static_cast<char>(va_arg(args, int));
        putSpacePadded(out, conversion, &c, 1);
        break;
    }
    case 's':
        putText(out, conversion, va_arg(args, const char*));
        break;
    case '\0':
        break;
    default:
        out.put(conversion.type); // "%%" and unknown conversions
        break;
    }
}

} // namespace

int wsprintfA(LPSTR buffer, LPCSTR format, ...) {
    if (buffer == nullptr) {
        return 0;
    }
    Output out{buffer, 0};
    if (format != nullptr) {
        va_list args;
        va_start(args, format);
        while (*format != '\0') {
            if (*format != '%') {
                out.put(*format++);
                continue;
            }
            ++format;
            Conversion conversion = readConversion(format);
            putConversion(out, conversion, args);
        }
        va_end(args);
    }
    buffer[out.length] = '\0';
    return out.length;
}
