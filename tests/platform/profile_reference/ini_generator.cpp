/*
 * Makes profile files full of odd lines from a seed, each with the reads and writes to try on it
 * as tab-separated job lines. For each file the generator draws a style, builds the text in UTF-8
 * line by line while noting the names it uses, and encodes the whole at the end. The noted names
 * are then what the questions and writes ask for, so they must be drawn first. Every choice comes
 * from one random engine, so adding, removing or reordering a draw changes everything generated
 * after it for the same seed.
 */
#include "ini_generator.h"

#include "platform/text/cp932.h"
#include "platform/text/utf16.h"
#include "profile_job.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string_view>

namespace {

using namespace std::literals;

// Names and values are UTF-8 here and go into a file in its encoding. Only
// characters that code page 932 holds, and that come back from it as they
// went in, are used: those are what an A call can ask for and be given.
const char* const kAsciiSections[] = {"GLYPHIX", "glyphix", "MOJI ZAHYO", "A", "b", "Other", "S 1"};
// Some second bytes in code page 932 look like ASCII: ゾ is 83 5D, ending in the value of "]", and
// ア is 83 41, ending in that of "A".
const char* const kJapaneseSections[] = {"ゾウ", "データ", "ア", "ャ", "表示", "Ａ", "ﾃﾞｰﾀ"};
// Names that differ only in case give files duplicates that are not spelled alike.
const char* const kAsciiKeys[] = {"SIZE", "size", "VIEW", "K", "k", "ZAHYO1", "OPTIONA1", "MY KEY"};
// ソ and 表 end in 5C, the value of a backslash, in code page 932.
const char* const kJapaneseKeys[] = {"キー", "ソ", "表", "ｷｰ", "ａ"};

// Many of these probe number parsing: 4294967296 is 2^32 and 0x100000007 is 2^32 + 7, both too
// large for 32 bits, and -2147483649 is one below the smallest INT. Others probe quotes that pair
// up, do not match or stand alone.
const char* const kAsciiValues[] = {
    "1",
    "55",
    "-4",
    "4294967292",
    "4294967296",
    "+7",
    "- 5",
    "0x10",
    "0X10",
    "0x1F",
    "-0x10",
    "+0x10",
    "0x",
    "0xg",
    "0xFFFFFFFF",
    "0x100000007",
    "00x5",
    "\"  9 \"",
    "' -5'",
    "\"\t5\"",
    "12abc",
    "1 2",
    "3.9",
    "1e3",
    "abc",
    "",
    "\"\"",
    "\"q\"",
    "'q'",
    "\"unbalanced",
    "'x\"",
    "\"a\"b\"",
    "a=b",
    ";x",
    "=",
    "[x]",
    "99999999999999999999",
    "-2147483649",
    "++5",
    "0000000000000000000000000007",
    "00000000000000000000000000007",
    "000000000000000000000000000007",
    "\"0000000000000000000000000007\"",
    "v\\w",
    "#",
};
const char* const kJapaneseValues[] = {"象",   "ゾウ", "データ値", "１２",
                                       "表示", "ｱｲｳ",  "△☆①",      "～"};

// Ctrl-Z (0x1A), the end-of-file mark of old editors, is a blank to Windows.
const char* const kBlanks[] = {"", "", "", " ", "  ", "\t", " \t ", "\v", "\f", "\x1A", " \x1A\t"};

// Folds ASCII letters only. The bytes of Japanese names in UTF-8 are all 0x80 or above, so those
// names have to match exactly.
bool equalIgnoringAsciiCase(const std::string& a, const std::string& b) {
    auto fold = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

// make() casts a number from 0 to 3 to this type, and 0 is also its choice for half of the files,
// so Ansi has to stay first.
enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };
// Mixed has to stay last: lineEnd() casts 0 to 3 to get one of the real styles, while make() casts
// 0 to 4 to include Mixed.
enum class LineEnds { Lf, CrLf, Cr, CrCrLf, Mixed };

class Generator {
  public:
    explicit Generator(uint32_t seed) : random_(seed) {}

    GeneratedFile make(int number);

  private:
    // `n` must be at least 1: for 0, n - 1 wraps round to the largest size_t and the index
    // returned would lie outside any list.
    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    // below(100) gives 0 to 99, so chance(30) holds for the 30 values 0 to 29.
    bool chance(int percent) { return below(100) < static_cast<size_t>(percent); }
    // The list is taken by reference to deduce its size, so entries can be added to a table
    // without a count to keep in step.
    template <size_t N> const char* pick(const char* const (&list)[N]) { return list[below(N)]; }

    std::string blanks() { return pick(kBlanks); }
    std::string sectionName();
    std::string keyName();
    std::string value();
    std::string longDigits();
    std::string sectionLine(const std::string& name);
    std::string keyLine(const std::string& name);
    std::string otherLine();
    std::string lineEnd();
    std::string encode(const std::string& text) const;
    std::string asked(const std::string& name);
    std::string cp932(const std::string& utf8) const;
    void addQuestions(GeneratedFile& file);
    void addWrites(GeneratedFile& file);
    GeneratedFile makeAbsent(const std::string& name);

    // Runs on from file to file, while make() sets the members below afresh for each one.
    std::mt19937 random_;
    // Of the file being made:
    bool japanese_ = false;     // its names and values may be Japanese
    // Once set it holds for the whole file, and addQuestions() then asks with the full buffer size
    // only.
    bool quoted_ = false;       // it has a value with a quote
    // Also set for "[ ]". make() gives such a file no writes.
    bool emptySection_ = false; // it has a "[]" line
    Encoding encoding_ = Encoding::Ansi;
    LineEnds lineEnds_ = LineEnds::CrLf;
    std::vector<std::string> sections_;
    std::vector<std::string> keys_;
};

std::string Generator::sectionName() {
    std::string name = japanese_ && chance(40) ? pick(kJapaneseSections) : pick(kAsciiSections);
    // The bare name is noted, whatever sectionLine() then makes of it, so questions may also ask
    // for a section whose header is malformed.
    sections_.push_back(name);
    return name;
}

std::string Generator::keyName() {
    std::string name = japanese_ && chance(40) ? pick(kJapaneseKeys) : pick(kAsciiKeys);
    // Noted even if keyLine() turns the line into a comment or leaves out the "=".
    keys_.push_back(name);
    return name;
}

std::string Generator::longDigits() {
    static const size_t lengths[] = {10, 28, 29, 30, 40, 600};
    // The zeros only set the length; each is then replaced by a random digit, so the number may
    // still start with zeros.
    std::string digits(lengths[below(std::size(lengths))], '0');
    for (char& digit : digits)
        digit = static_cast<char>('0' + below(10));
    return (chance(30) ? "-" : "") + digits;
}

std::string Generator::value() {
    if (chance(5))
        return longDigits();
    // The "s" suffix keeps all five bytes; a plain literal would end at the NUL.
    if (chance(4))
        return "ab\0cd"s;
    if (japanese_ && chance(30))
        return pick(kJapaneseValues);
    std::string value = pick(kAsciiValues);
    quoted_ = quoted_ || value.find_first_of("\"'") != std::string::npos;
    return value;
}

std::string Generator::sectionLine(const std::string& name) {
    // Seven of the twelve draws give a header with something odd about it, the other five a plain
    // one.
    switch (below(12)) {
    case 0:
        return blanks() + "[" + name + "]" + blanks();
    case 1:
        return "[" + blanks() + name + blanks() + "]";
    case 2:
        return "[" + name + "]]";
    case 3:
        return "[" + name + "] tail";
    case 4:
        return "[" + name + "] ; ] x";
    case 5:
        return "[" + name; // never closed
    case 6:
        return "[" + name + "[x]";
    default:
        return "[" + name + "]";
    }
}

std::string Generator::keyLine(const std::string& name) {
    switch (below(16)) {
    case 0:
        return name; // no "="
    case 1:
        return name + "=" + blanks();
    case 2:
        return blanks() + name + blanks() + "=" + blanks() + value() + blanks();
    case 3:
        return name + "==" + value();
    case 4:
        // make() searches the text for exactly this run, NUL, "x", "=", to keep writes away from
        // such files, so the two have to change together.
        return name + "\0x"s + "=" + value();
    case 5:
        return ";" + name + "=" + value();
    case 6:
        return "#" + name + "=" + value();
    default:
        return name + "=" + value();
    }
}

std::string Generator::otherLine() {
    static const std::string lines[] = {"",     "",      "; comment", "  ; indented", "noise",
                                        " \t ", "\0\0"s, "]x[",       "[]",           "[ ]"};
    const std::string& line = lines[below(std::size(lines))];
    emptySection_ = emptySection_ || line.front() == '[';
    return line;
}

std::string Generator::lineEnd() {
    LineEnds style = lineEnds_;
    // Drawn anew for each line, so one file can hold all four kinds. The other styles draw
    // nothing.
    if (style == LineEnds::Mixed)
        style = static_cast<LineEnds>(below(4));
    switch (style) {
    case LineEnds::Lf:
        return "\n";
    case LineEnds::Cr:
        return "\r";
    case LineEnds::CrCrLf:
        return "\r\r\n";
    default:
        return "\r\n";
    }
}

std::string Generator::cp932(const std::string& utf8) const {
    std::string out;
    if (!utf8ToCp932(utf8, out))
        return "?"; // never: every text above has a code page 932 form
    return out;
}

std::string Generator::encode(const std::string& text) const {
    // The byte order mark goes in front here, so this has to be called once, on the whole text.
    // Ansi files get no mark.
    switch (encoding_) {
    case Encoding::Utf8:
        return "\xEF\xBB\xBF" + text;
    case Encoding::Utf16Le:
        return "\xFF\xFE" + utf8ToUtf16(text, ByteOrder::LittleEndian);
    case Encoding::Utf16Be:
        return "\xFE\xFF" + utf8ToUtf16(text, ByteOrder::BigEndian);
    case Encoding::Ansi:
        break;
    }
    return cp932(text);
}

// A name as a caller may ask for it: in another case of its ASCII letters,
// with blanks around it, or with a bracket more.
std::string Generator::asked(const std::string& name) {
    std::string out = name;
    switch (below(8)) {
    case 0:
        // Done on the UTF-8 text, before the conversion: among code page 932 bytes the 41 that
        // ends ア would be taken for an "A" and swapped, giving another character.
        for (char& c : out) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        break;
    case 1:
        out = " " + out + "\t";
        break;
    case 2:
        out += "]";
        break;
    default:
        break;
    }
    return cp932(out);
}

void Generator::addQuestions(GeneratedFile& file) {
    // The last entry is a marker, not a text: further down it is turned into a null default.
    static const char* const defaults[] = {"<D>", "", "d  ", " lead", "d\x1A", "\\-"};
    static const unsigned smallSizes[] = {1, 2, 3, 4, 5, 8, 16};
    auto size = [&]() -> unsigned {
        // Japanese text and quoted values cut by the buffer are left out (see
        // the test).
        bool cuttable = !japanese_ && !quoted_;
        return cuttable && chance(30) ? smallSizes[below(std::size(smallSizes))] : 1024;
    };
    auto field = [](const std::string& bytes) { return jobField(bytes); };
    // Copies, so that the names added for misses do not reach addWrites(), which picks from the
    // members.
    std::vector<std::string> sections = sections_;
    sections.push_back("Missing");
    std::vector<std::string> keys = keys_;
    keys.push_back("NOKEY");
    for (int i = 0; i < 12; ++i) {
        std::string section = field(asked(sections[below(sections.size())]));
        std::string key = field(asked(keys[below(keys.size())]));
        if (chance(40)) {
            file.reads.push_back("int\t" + section + "\t" + key + "\t" +
                                 (chance(50) ? "77" : "-5"));
        } else {
            const char* fallback = defaults[below(std::size(defaults))];
            std::string fallbackField = fallback == "\\-"sv ? jobNull() : field(fallback);
            file.reads.push_back("string\t" + section + "\t" + key + "\t" + fallbackField + "\t" +
                                 std::to_string(size()));
        }
    }
    // With section and key both null the call asks for the list of section names; the empty field
    // is the default.
    file.reads.push_back("string\t" + jobNull() + "\t" + jobNull() + "\t\t" +
                         std::to_string(size()));
    // A key list is asked with room for at least one byte of a name (see the
    // test).
    for (int i = 0; i < 2; ++i) {
        // Three bytes hold one byte of a name and the two zeros that end a list, so a drawn size
        // of 1 or 2 is raised to 3.
        file.reads.push_back("string\t" + field(asked(sections[below(sections.size())])) + "\t" +
                             jobNull() + "\tnone\t" + std::to_string(std::max(3u, size())));
    }
}

// Needs at least one noted section and one noted key, as anyOf() cannot pick from an empty list.
// make() sees to both.
void Generator::addWrites(GeneratedFile& file) {
    auto field = [&](const std::string& utf8) { return jobField(cp932(utf8)); };
    auto anyOf = [&](const std::vector<std::string>& names) { return names[below(names.size())]; };
    std::string newValue = japanese_ && chance(40) ? pick(kJapaneseValues) : pick(kAsciiValues);
    std::string newKey = japanese_ && chance(50) ? "新キー" : "NEWKEY";
    std::string newSection = japanese_ && chance(50) ? "新しい" : "NEWSECTION";
    // Deleted names occur once in the file: of duplicates, Windows deletes
    // the first only, so that the next one takes its place, the layer deletes
    // them all (see the test).
    auto once = [&](const std::vector<std::string>& names) {
        // The name is compared with itself too, so a count of 1 means it is unique. With SIZE and
        // size both noted the count is 2, and the deletion asks for a name that is not there
        // instead.
        std::string name = anyOf(names);
        size_t count = 0;
        for (const std::string& other : names)
            count += equalIgnoringAsciiCase(name, other) ? 1 : 0;
        return count == 1 ? name : std::string("NOTTHERE");
    };
    std::string section = anyOf(sections_);
    // In order: a value for a noted key, a new key in the same section, a deleted key, a deleted
    // section, and a new section. The deleted section may be the one just written to, in which
    // case the first read below gets its default.
    file.writes = {
        "write\t" + field(section) + "\t" + field(anyOf(keys_)) + "\t" + field(newValue),
        "write\t" + field(section) + "\t" + field(newKey) + "\t" + field(" 42 "),
        "write\t" + field(anyOf(sections_)) + "\t" + field(once(keys_)) + "\t" + jobNull(),
        "write\t" + field(once(sections_)) + "\t" + jobNull() + "\t" + jobNull(),
        "write\t" + field(newSection) + "\t" + field(anyOf(keys_)) + "\t" + field(newValue),
    };
    // The read-back asks for the written names too.
    file.reads.push_back("string\t" + field(section) + "\t" + field(newKey) + "\t<D>\t1024");
    file.reads.push_back("string\t" + field(newSection) + "\t" + jobNull() + "\t<D>\t1024");
}

// Writes that make a file from nothing: sections and keys added, a key
// deleted, as the viewer and the editor make their file.
GeneratedFile Generator::makeAbsent(const std::string& name) {
    GeneratedFile file;
    file.name = name;
    file.absent = true;
    auto field = [&](const std::string& utf8) { return jobField(cp932(utf8)); };
    const std::string sections[] = {"GLYPHIX", "MOJI ZAHYO", "表示"};
    // One to six writes; the count is drawn once, before the loop.
    for (int i = 0, count = 1 + static_cast<int>(below(6)); i < count; ++i) {
        std::string section = sections[below(std::size(sections))];
        std::string key = pick(kAsciiKeys);
        // The first write always sets a value, so a deletion has a file to work on. Its key is
        // drawn afresh and may not be in there.
        bool deleting = i > 0 && chance(20);
        file.writes.push_back("write\t" + field(section) + "\t" + field(key) + "\t" +
                              (deleting ? jobNull() : field(pick(kAsciiValues))));
        file.reads.push_back("string\t" + field(section) + "\t" + field(key) + "\t<D>\t1024");
    }
    return file;
}

GeneratedFile Generator::make(int number) {
    japanese_ = chance(35);
    quoted_ = false;
    emptySection_ = false;
    // Ansi comes out in 62.5% of files: half outright, and a quarter of the other half.
    encoding_ = static_cast<Encoding>(chance(50) ? 0 : below(4));
    lineEnds_ = static_cast<LineEnds>(below(5));
    sections_.clear();
    keys_.clear();

    char name[32];
    std::snprintf(name, sizeof name, "file-%04d.ini", number);
    if (chance(4))
        return makeAbsent(name);

    std::string text;
    auto addLine = [&](const std::string& line) { text += line + lineEnd(); };
    if (chance(20))
        addLine(keyLine(keyName())); // before any section
    size_t sectionCount = 1 + below(4);
    for (size_t s = 0; s < sectionCount; ++s) {
        addLine(sectionLine(sectionName()));
        size_t lineCount = below(7);
        for (size_t l = 0; l < lineCount; ++l)
            addLine(chance(75) ? keyLine(keyName()) : otherLine());
    }
    // Called just to note a key, which the text does not get: addWrites() picks from keys_ and
    // would otherwise draw from an empty list.
    if (keys_.empty())
        keyName();
    // Takes off every line end at the tail, so trailing empty lines go too. Something is always
    // left, as the text holds at least one "[".
    if (chance(30))
        text.erase(text.find_last_not_of("\r\n") + 1); // no line end after the last line

    GeneratedFile file;
    file.name = name;
    // `text` itself stays UTF-8, so the search for the NUL key below works the same for every
    // encoding.
    file.bytes = encode(text);
    addQuestions(file);
    // Files with NUL bytes in names or a section without a name are read only
    // (see the test).
    if (chance(20) && !emptySection_ && text.find("\0x="sv) == std::string::npos)
        addWrites(file);
    return file;
}

} // namespace

// One generator makes all the files, so each depends on those before it: a larger `count` with the
// same seed only adds files at the end. `count` must not be negative, as the cast for reserve()
// would turn it into a huge size.
std::vector<GeneratedFile> generateProfileFiles(uint32_t seed, int count) {
    Generator generator(seed);
    std::vector<GeneratedFile> files;
    files.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        files.push_back(generator.make(i));
    return files;
}
