// The conversions of cp932.h by glibc's iconv "CP932".
#ifndef _WIN32

#include "platform/text/cp932_convert.h"

#include <cerrno>
#include <iconv.h>

namespace cp932 {

namespace {

// The converter for one direction, opened at its first use and kept for the
// thread: a profile read of a Unicode file converts a few short texts, and
// opening a converter costs more than converting them.
iconv_t converterFor(Direction direction) {
    struct Converter {
        iconv_t handle;
        explicit Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {}
        ~Converter() {
            if (handle != reinterpret_cast<iconv_t>(-1)) {
                iconv_close(handle);
            }
        }
    };
    thread_local Converter toUtf8("UTF-8", "CP932");
    thread_local Converter toCp932("CP932", "UTF-8");
    iconv_t handle = direction == Direction::Cp932ToUtf8 ? toUtf8.handle : toCp932.handle;
    if (handle != reinterpret_cast<iconv_t>(-1)) {
        iconv(handle, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    }
    return handle;
}

} // namespace

// One conversion with glibc's iconv.
bool convert(Direction direction, std::string_view in, std::string& out, OnFailure onFailure) {
    out.clear();
    iconv_t converter = converterFor(direction);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    char buffer[256];
    auto* next = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
        char* written = buffer;
        size_t room = sizeof buffer;
        size_t result = iconv(converter, &next, &left, &written, &room);
        out.append(buffer, static_cast<size_t>(written - buffer));
        if (result != static_cast<size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // EILSEQ, or EINVAL for a sequence cut off at the very end.
        size_t skip = handleFailure(onFailure, in, static_cast<size_t>(next - in.data()), out);
        if (skip == 0) {
            return false;
        }
        next += skip;
        left -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

} // namespace cp932

#endif
