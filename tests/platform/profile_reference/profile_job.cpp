#include "profile_job.h"

#include "platform/win32.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

const char kHex[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The bytes of a field, or none for "\-".
std::optional<std::string> unescape(std::string_view field) {
    if (field == "\\-")
        return std::nullopt;
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] == 'x') {
            int high = hexValue(field[i + 2]);
            int low = hexValue(field[i + 3]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

const char* pointerOf(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

unsigned long numberOf(std::string_view text) {
    unsigned long value = 0;
    for (char c : text)
        value = value * 10 + static_cast<unsigned long>(c - '0');
    return value;
}

// The buffer is filled with 0xFF, a byte that no text of code page 932
// holds, so that the answer can tell the bytes the call leaves unwritten:
// Windows leaves the place of a two-byte character that does not fit
// unwritten, the profile layer zeroes it, and a C string ends at either, so
// both show as a zero. The answer holds the result and the bytes up to the
// terminating zero (the two zeros of a list of names) within SIZE. The
// buffer is larger than SIZE, so that a byte written past it shows.
std::string readString(const std::optional<std::string>& section,
                       const std::optional<std::string>& key,
                       const std::optional<std::string>& fallback, DWORD size,
                       const std::string& path) {
    const char unwritten = '\xFF';
    const size_t slack = 16;
    std::vector<char> buffer(size + slack, unwritten);
    DWORD result = GetPrivateProfileStringA(pointerOf(section), pointerOf(key), pointerOf(fallback),
                                            buffer.data(), size, path.c_str());
    std::string answer = std::to_string(result);
    bool list = !section || !key;
    size_t shown = std::min<size_t>(size, result + (list ? 2 : 1));
    std::string bytes;
    for (size_t i = 0; i < shown; ++i)
        bytes.push_back(buffer[i] == unwritten ? '\0' : buffer[i]);
    answer += '\t';
    answer += jobField(bytes);
    for (size_t i = size; i < buffer.size(); ++i) {
        if (buffer[i] != unwritten) {
            answer += "\twritten past the size";
            break;
        }
    }
    return answer;
}

std::string runCommand(const std::vector<std::string_view>& fields, std::string& path,
                       const std::string& folder, char separator) {
    std::string_view command = fields[0];
    std::vector<std::optional<std::string>> args;
    for (size_t i = 1; i < fields.size(); ++i)
        args.push_back(unescape(fields[i]));
    if (command == "file" && args.size() == 1 && args[0]) {
        path = folder + separator + *args[0];
        std::string echo = "file\t";
        echo += jobField(*args[0]);
        return echo;
    }
    if (command == "string" && args.size() == 4 && args[3])
        return readString(args[0], args[1], args[2], static_cast<DWORD>(numberOf(*args[3])), path);
    if (command == "int" && args.size() == 3 && args[2]) {
        INT fallback = static_cast<INT>(std::strtol(args[2]->c_str(), nullptr, 10));
        UINT value =
            GetPrivateProfileIntA(pointerOf(args[0]), pointerOf(args[1]), fallback, path.c_str());
        return std::to_string(static_cast<INT>(value));
    }
    if (command == "write" && args.size() == 3) {
        BOOL ok = WritePrivateProfileStringA(pointerOf(args[0]), pointerOf(args[1]),
                                             pointerOf(args[2]), path.c_str());
        return ok ? "written" : "refused";
    }
    return "bad command";
}

} // namespace

std::string jobField(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 0x7F && byte != '\\') {
            out.push_back(c);
        } else {
            out += "\\x";
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    return out;
}

std::string runProfileJob(std::string_view job, const std::string& folder, char separator) {
    std::string answers;
    std::string path;
    size_t start = 0;
    while (start < job.size()) {
        size_t end = job.find('\n', start);
        if (end == std::string_view::npos)
            end = job.size();
        answers += runCommand(splitFields(job.substr(start, end - start)), path, folder, separator);
        answers += '\n';
        start = end + 1;
    }
    return answers;
}
