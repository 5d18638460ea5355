/*
 * Turns the command line into a RenderOptions or a one-line message, without opening a file or
 * printing. parseRenderOptions walks the arguments from left to right, splits each into name and
 * value, and hands the pair to applyOption, which calls a number parser or stores a path. The
 * parsers set fields only after the whole value has passed. Options applied before a refused
 * argument stay set, so the result is usable only when true is returned.
 */
#include "tools/glyphix-render/options.h"

#include "platform/user/window_metrics.h"

#include <cstring>
#include <set>

// The limits and the default frame count are plain text here, and the limits again in
// applyOption's messages: changing maxFrameCount or defaultFrameCount does not change them.
const char renderHelp[] =
    "usage: glyphix-render [--ini FILE] [--size WxH] [--frames N] [--clock START:STEP]\n"
    "                      [--desktop IMAGE.png] [--png DIR] [--gif FILE] [--trace FILE|-]\n"
    "       glyphix-render --help | --version\n"
    "\n"
    "Runs glyphix's window creation, one paint and N timer ticks on an off-screen\n"
    "window and writes what the window shows.\n"
    "\n"
    "  --ini FILE           the INI file to read (default: the user's glyphix.ini)\n"
    "  --size WxH           the client area, each side 1 to 4096 (default: the file's)\n"
    "  --frames N           the timer ticks to run, 0 to 1000000 (default: 36)\n"
    "  --clock START:STEP   the millisecond clock: START, then START + n x STEP at tick n\n"
    "  --desktop IMAGE.png  the screen behind the window (default: black, 1920x1080)\n"
    "  --png DIR            DIR/frame-0000.png after the paint, frame-NNNN.png after tick N\n"
    "  --gif FILE           one animated GIF of the ticks, looping\n"
    "  --trace FILE|-       the drawing operations, one a line; - is standard output\n"
    "  -h, --help           this help\n"
    "  --version            the program's name and version\n"
    "\n"
    "Exit status: 0 done, 1 an output could not be written, 2 a bad argument.\n";

namespace {

// A decimal number of digits only (no sign, no blanks) not above `limit`.
bool readNumber(const std::string& text, uint64_t limit, uint64_t* value) {
    // Twenty digits hold any uint64_t. Leading zeros count too, so 21 zeros are refused.
    if (text.empty() || text.size() > 20) {
        return false;
    }
    uint64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        // The limit is checked after each digit, so the product cannot wrap: the largest limit
        // passed is 4294967295, and ten times that plus 9 fits easily in 64 bits.
        result = result * 10 + static_cast<uint64_t>(c - '0');
        if (result > limit) {
            return false;
        }
    }
    *value = result;
    return true;
}

// "A<separator>B", both numbers within their limits.
bool readPair(const std::string& text, char separator, uint64_t limit, uint64_t* first,
              uint64_t* second) {
    // Splits at the first separator; a second one lands in the second number and fails there as a
    // non-digit: "640x480x2" gives "640" and "480x2".
    size_t at = text.find(separator);
    if (at == std::string::npos) {
        return false;
    }
    // `first` may already be written when the second number fails, so callers pass locals and copy
    // them only on success.
    return readNumber(text.substr(0, at), limit, first) &&
           readNumber(text.substr(at + 1), limit, second);
}

bool applySize(const std::string& value, RenderOptions* options) {
    uint64_t width = 0, height = 0;
    // Zero is refused because a width or height of 0 in RenderOptions means the file's size.
    if (!readPair(value, 'x', maxWindowExtent, &width, &height) || width == 0 || height == 0) {
        return false;
    }
    options->width = static_cast<int>(width);
    options->height = static_cast<int>(height);
    return true;
}

bool applyClock(const std::string& value, RenderOptions* options) {
    uint64_t start = 0, step = 0;
    if (!readPair(value, ':', UINT32_MAX, &start, &step)) {
        return false;
    }
    // A separate flag, since 0:0 is a valid clock and could not be told from no clock by its
    // numbers.
    options->clockGiven = true;
    options->clockStart = static_cast<uint32_t>(start);
    options->clockStep = static_cast<uint32_t>(step);
    return true;
}

bool applyFrames(const std::string& value, RenderOptions* options) {
    uint64_t frames = 0;
    if (!readNumber(value, maxFrameCount, &frames)) {
        return false;
    }
    options->frames = static_cast<uint32_t>(frames);
    return true;
}

// Applies one option's value; returns what was expected when it does not fit.
const char* applyOption(const std::string& name, const std::string& value, RenderOptions* options) {
    if (name == "--size") {
        return applySize(value, options) ? nullptr : "WxH with each side 1 to 4096";
    }
    if (name == "--clock") {
        return applyClock(value, options) ? nullptr : "START:STEP, each a number 0 to 4294967295";
    }
    if (name == "--frames") {
        return applyFrames(value, options) ? nullptr : "a number 0 to 1000000";
    }
    // Only path options get this far. An empty path means "not given" in RenderOptions, so
    // "--gif=" would otherwise be ignored silently.
    if (value.empty()) {
        return "a path";
    }
    // Paired by index with `names`. A name that isKnownOption accepts but that is handled nowhere
    // in this function would have its value dropped without an error.
    std::string* paths[] = {&options->iniPath, &options->desktopPath, &options->pngDir,
                            &options->gifPath, &options->tracePath};
    const char* names[] = {"--ini", "--desktop", "--png", "--gif", "--trace"};
    for (int i = 0; i < 5; ++i) {
        if (name == names[i]) {
            *paths[i] = value;
        }
    }
    return nullptr;
}

// The value as it may appear in a one-line message.
std::string printable(const std::string& text) {
    std::string shown = text.substr(0, 200);
    for (char& c : shown) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would turn into question marks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return shown;
}

bool isKnownOption(const std::string& name) {
    static const char* const known[] = {"--ini",     "--size", "--frames", "--clock",
                                        "--desktop", "--png",  "--gif",    "--trace"};
    for (const char* option : known) {
        if (name == option) {
            return true;
        }
    }
    return false;
}

} // namespace

bool parseRenderOptions(int argc, const char* const* argv, RenderOptions* options,
                        std::string* error) {
    *options = RenderOptions{};
    std::set<std::string> seen;
    for (int i = 0; i < argc; ++i) {
        std::string argument = argv[i];
        // Ends parsing at once, so later arguments go unchecked, while an earlier bad one has
        // already failed. After an option awaiting its value, "--help" is taken as that value.
        if (argument == "--help" || argument == "-h") {
            options->help = true;
            return true;
        }
        if (argument == "--version") {
            options->version = true;
            return true;
        }
        std::string name = argument;
        std::string value;
        bool inlineValue = false;
        size_t equals = argument.find('=');
        // Only the first '=' splits, so "--png=a=b" names the folder "a=b".
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            inlineValue = true;
        }
        if (!isKnownOption(name)) {
            *error = "glyphix-render: " + printable(argument) + ": unknown option";
            return false;
        }
        // An option given twice is refused rather than letting the last one
        // win silently: a script that says --frames twice is in error.
        if (!seen.insert(name).second) {
            *error = "glyphix-render: " + name + ": given twice";
            return false;
        }
        // Tests the flag, not an empty value, so that "--gif=" is refused instead of swallowing
        // the next argument.
        if (!inlineValue) {
            if (i + 1 >= argc) {
                *error = "glyphix-render: " + name + ": missing value";
                return false;
            }
            value = argv[++i];
        }
        if (const char* expected = applyOption(name, value, options)) {
            *error = "glyphix-render: " + name + ": expected " + expected + ", got '" +
                     printable(value) + "'";
            return false;
        }
    }
    return true;
}
