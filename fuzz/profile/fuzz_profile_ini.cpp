// Arbitrary bytes as the profile file: reads of numbers, strings and name
// lists into buffers of every size, then a write (two for one input in four)
// of names that the file itself holds (or new ones), each checked against
// what the reads saw before it:
// - a write that the layer refuses leaves the file's bytes as they were;
// - a written value reads back, and every other key of every section reads
//   as before (a deleted key or section only takes itself away);
// - the bytes of other sections stay as they were: when the input's hash
//   says so, a known last section is added to the file (in the file's own
//   encoding), and a change elsewhere must leave it byte for byte at the
//   end, while a new section must leave the whole old file in front of it.
// The input's hash picks the names and values, so the corpus stays plain
// INI files.
#include "fuzz/support/input_hash.h"
#include "fuzz/support/scratch_profile.h"
#include "platform/win32.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* fileName = "glyphix.ini";

// Prints what the run was doing when a check fails (set while a change is checked).
void (*reportFailureContext)() = nullptr;

void check(bool condition, const char* what) {
    if (!condition) {
        if (reportFailureContext != nullptr)
            reportFailureContext();
        std::fprintf(stderr, "profile check failed: %s\n", what);
        std::abort();
    }
}

// Reads with fixed names into buffers too small and large enough: every
// result must lie within its buffer and end with its zero.
void readIntoEveryBuffer() {
    char small[7];
    char large[512];
    const char* sections[] = {"GLYPHIX", "MOJI ZAHYO", "", " s "};
    const char* keys[] = {"VIEW", "ZAHYO1", ""};
    for (const char* section : sections) {
        for (const char* key : keys) {
            GetPrivateProfileIntA(section, key, -1, fileName);
            DWORD got =
                GetPrivateProfileStringA(section, key, "ZAHYO-END", large, sizeof large, fileName);
            check(got < sizeof large && large[got] == '\0', "string within the buffer");
            got = GetPrivateProfileStringA(section, key, "default", small, sizeof small, fileName);
            check(got < sizeof small && small[got] == '\0', "cut string within the buffer");
        }
        DWORD got = GetPrivateProfileStringA(section, nullptr, "", small, sizeof small, fileName);
        check(got < sizeof small && small[got] == '\0', "key list within the buffer");
    }
    // A list ends with two zeros: the last name's and one more (the first
    // two bytes of an empty list; the last two of a list cut to the buffer).
    DWORD got = GetPrivateProfileStringA(nullptr, nullptr, "", large, sizeof large, fileName);
    bool twoZeros = got < sizeof large && large[got] == '\0' &&
                    ((got == 0 && large[1] == '\0') || (got > 0 && large[got - 1] == '\0') ||
                     (got == sizeof large - 2 && large[got + 1] == '\0'));
    check(twoZeros, "section list ends with two zeros");
}

// The blanks that the layer takes off names and values, Ctrl-Z among them as
// in Windows.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\x1A';
}

// Names are looked up without their blanks at either end and without regard
// to ASCII case, as the layer compares them.
std::string folded(std::string name) {
    while (!name.empty() && isBlank(name.back()))
        name.pop_back();
    size_t start = 0;
    while (start < name.size() && isBlank(name[start]))
        ++start;
    name.erase(0, start);
    for (char& c : name)
        c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return name;
}

std::vector<std::string> nameList(const char* section) {
    static char buffer[1 << 16];
    GetPrivateProfileStringA(section, nullptr, "", buffer, sizeof buffer, fileName);
    std::vector<std::string> names;
    for (const char* name = buffer; *name != '\0'; name += std::strlen(name) + 1)
        names.emplace_back(name);
    return names;
}

std::string readValue(const std::string& section, const std::string& key) {
    static char buffer[1 << 16];
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, sizeof buffer, fileName);
    return buffer;
}

// What the reads see of the file: per section name (first of its spelling),
// the name as listed and each key's value, keys by folded name. Reads use
// the names as listed: the layer's own comparison knows two-byte characters,
// whose second byte is no letter, and folding is only coarser than it.
struct KeyView {
    std::string name; // as listed
    std::string value;
};
struct SectionView {
    std::string name;
    std::map<std::string, KeyView> values;
    std::vector<std::string> keys; // as listed
};
using FileView = std::map<std::string, SectionView>;

// The view holds the values of the first 32 keys: more than most inputs
// have, and it keeps a run's cost bounded on inputs of hundreds of lines.
constexpr int viewedValues = 32;

FileView viewOfFile() {
    FileView view;
    int values = 0;
    for (const std::string& section : nameList(nullptr)) {
        auto [entry, fresh] = view.try_emplace(folded(section));
        if (!fresh)
            continue;
        entry->second.name = section;
        for (const std::string& key : nameList(section.c_str())) {
            entry->second.keys.push_back(key);
            if (values < viewedValues &&
                entry->second.values.try_emplace(folded(key), KeyView{key, readValue(section, key)})
                    .second)
                ++values;
        }
    }
    return view;
}

// Whether the key is missing: only then does a read give back whichever
// default it is handed. (A key list gives the default for a section without
// keys too, as in Windows, so it tells nothing of the section.)
bool readsAsMissing(const std::string& section, const char* key) {
    char first[4], second[4];
    GetPrivateProfileStringA(section.c_str(), key, "a", first, sizeof first, fileName);
    GetPrivateProfileStringA(section.c_str(), key, "b", second, sizeof second, fileName);
    return std::strcmp(first, "a") == 0 && std::strcmp(second, "b") == 0;
}

// The known last section, encoded as the file's first bytes say: UTF-16 in
// either order after its byte-order mark, otherwise single bytes.
// It follows a line end of its own, which counts as the section before's.
constexpr const char* tailName = "~FUZZ TAIL~";
constexpr const char* tailLineEnd = "\r\n";
constexpr const char* tailSection = "[~FUZZ TAIL~]\r\nTAILKEY=tail value\r\n";

std::string encoded(const char* text, bool little, bool big) {
    if (!little && !big)
        return text;
    std::string units;
    for (const char* c = text; *c != '\0'; ++c) {
        units += little ? *c : '\0';
        units += little ? '\0' : *c;
    }
    return units;
}

struct Tail {
    std::string lineEnd;
    std::string section; // empty: no known last section
};

Tail encodedTail(const uint8_t* data, size_t size) {
    bool little = size >= 2 && data[0] == 0xff && data[1] == 0xfe;
    bool big = size >= 2 && data[0] == 0xfe && data[1] == 0xff;
    if ((little || big) && size % 2 != 0)
        return {}; // a unit cut in half: no place for a whole character after it
    return {encoded(tailLineEnd, little, big), encoded(tailSection, little, big)};
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct Change {
    std::string section;
    std::string key;   // empty with deleteSection
    std::string value; // unused with deleteKey or deleteSection
    bool deleteKey = false;
    bool deleteSection = false;
};

template <typename List> const std::string* pickFrom(const List& list, HashPicks& pick) {
    if (list.empty())
        return nullptr;
    auto at = list.begin();
    std::advance(at, pick.below(uint32_t(list.size())));
    return &*at;
}

// A value that reads back as written: no blank or quote at either end.
bool readsBackAsWritten(const std::string& value) {
    if (value.empty())
        return true;
    auto plain = [](char c) { return !isBlank(c) && c != '"' && c != '\''; };
    return plain(value.front()) && plain(value.back()) &&
           value.find_first_of("\r\n") == std::string::npos;
}

Change pickChange(const FileView& view, HashPicks& pick) {
    static const char* const newSections[] = {"GLYPHIX", "MOJI ZAHYO", "New Section"};
    static const char* const newKeys[] = {"VIEW", "ZAHYO1", "OPTIONN", "NEWKEY"};
    static const char* const values[] = {"4294967292", "0",       "",
                                         "ZAHYO-END",  "a b=c;d", "-2147483648"};
    Change change;
    std::vector<const SectionView*> sections;
    for (const auto& [name, section] : view)
        sections.push_back(&section);
    const SectionView* section = pick.below(4) != 0 && !sections.empty()
                                     ? sections[pick.below(uint32_t(sections.size()))]
                                     : nullptr;
    change.section = section ? section->name : newSections[pick.below(3)];
    const std::string* key =
        section && pick.below(3) != 0 ? pickFrom(section->keys, pick) : nullptr;
    change.key = key ? *key : newKeys[pick.below(4)];
    change.value = values[pick.below(6)];
    if (pick.below(3) == 0) {
        // A value that the file itself holds, when it can read back as written.
        const SectionView* from =
            sections.empty() ? nullptr : sections[pick.below(uint32_t(sections.size()))];
        const std::string* other = from ? pickFrom(from->keys, pick) : nullptr;
        if (other != nullptr) {
            auto viewed = from->values.find(folded(*other));
            if (viewed != from->values.end() && readsBackAsWritten(viewed->second.value))
                change.value = viewed->second.value;
        }
    }
    uint32_t kind = pick.below(8);
    change.deleteKey = kind == 6;
    change.deleteSection = kind == 7;
    return change;
}

BOOL applyChange(const Change& change) {
    const char* key = change.deleteSection ? nullptr : change.key.c_str();
    const char* value = change.deleteKey || change.deleteSection ? nullptr : change.value.c_str();
    return WritePrivateProfileStringA(change.section.c_str(), key, value, fileName);
}

void printEscaped(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: \"", what);
    for (unsigned char c : text)
        std::fprintf(stderr, c >= 0x20 && c < 0x7f && c != '\\' ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\"\n");
}

// What the reads must see after the change: the view before, with the
// changed key's new value or without what was deleted.
void checkView(const FileView& before, const Change& change) {
    std::string changedSection = folded(change.section);
    std::string changedKey = folded(change.key);
    std::set<std::string> sectionsAfter;
    for (const std::string& section : nameList(nullptr))
        sectionsAfter.insert(folded(section));
    for (const auto& [name, section] : before) {
        if (change.deleteSection && name == changedSection)
            continue; // a later section of that name may show now
        check(sectionsAfter.count(name) != 0, "another section is still there");
        for (const auto& [key, viewed] : section.values) {
            if (name == changedSection && key == changedKey)
                continue;
            std::string now = readValue(section.name, viewed.name);
            if (now != viewed.value) {
                printEscaped("other section", section.name);
                printEscaped("other key", viewed.name);
                printEscaped("read before", viewed.value);
                printEscaped("read after", now);
            }
            check(now == viewed.value, "another key reads as before");
        }
    }
    if (!change.deleteKey && !change.deleteSection)
        check(readValue(change.section, change.key) == change.value, "written value reads back");
    if (change.deleteKey && before.count(changedSection) != 0) {
        // Only the first of the key's lines goes: the key is gone or a later
        // line of it shows.
        const SectionView& old = before.at(changedSection);
        size_t lines = 0;
        for (const std::string& key : old.keys)
            lines += folded(key) == changedKey;
        check(readsAsMissing(change.section, change.key.c_str()) || lines > 1,
              "deleted key reads as missing");
    }
}

// The change being checked and the file before it, for the failure report.
const Change* checkedChange = nullptr;
const std::string* fileBeforeChange = nullptr;

void reportChange() {
    const Change& change = *checkedChange;
    printEscaped("section", change.section);
    printEscaped(change.deleteSection ? "deleted" : "key", change.key);
    if (!change.deleteKey && !change.deleteSection)
        printEscaped("value", change.value);
    printEscaped("file before", *fileBeforeChange);
    printEscaped("file after", readScratchProfile());
}

// A change lands in front of the known last section (in a section that is
// there) or in a new section after it; the bytes around it stay as they were.
// A listed name may still name no section the layer finds (a name cut at a
// zero byte), so a write to it may add one.
void checkBytes(const std::string& before, const std::string& after, const Change& change,
                bool listed, const std::string& tail) {
    if (tail.empty() || folded(change.section) == folded(tailName))
        return;
    bool tailKept = endsWith(after, tail);
    bool oldInFront = after.compare(0, before.size(), before) == 0;
    if (change.deleteKey || change.deleteSection)
        check(tailKept, "a deletion leaves the last section's bytes as they were");
    else if (!listed)
        check(oldInFront, "a new section leaves the old file in front of it");
    else
        check(tailKept || oldInFront, "the last section's bytes stay as they were");
}

// tail: the known last section's bytes as they are now, or empty. Returns
// the changed section's name.
std::string changeAndCheck(HashPicks& pick, const std::string& tail) {
    FileView before = viewOfFile();
    std::string bytesBefore = readScratchProfile();
    Change change = pickChange(before, pick);
    bool listed = before.count(folded(change.section)) != 0;
    // The known last section counts only when the reads see it as one.
    bool tailSeen =
        !tail.empty() && !before.empty() && folded(nameList(nullptr).back()) == folded(tailName);
    checkedChange = &change;
    fileBeforeChange = &bytesBefore;
    reportFailureContext = reportChange;
    BOOL written = applyChange(change);
    std::string bytesAfter = readScratchProfile();
    if (!written) {
        check(bytesAfter == bytesBefore, "a refused write leaves the file as it was");
        reportFailureContext = nullptr;
        return {};
    }
    checkView(before, change);
    checkBytes(bytesBefore, bytesAfter, change, listed, tailSeen ? tail : std::string());
    reportFailureContext = nullptr;
    return change.section;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HashPicks pick(inputHash(data, size));
    Tail tail = pick.below(2) == 0 ? encodedTail(data, size) : Tail{};
    std::string file(reinterpret_cast<const char*>(data), size);
    file += tail.lineEnd + tail.section;
    putScratchProfile(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    readIntoEveryBuffer();
    int changes = pick.below(4) == 0 ? 2 : 1;
    for (int i = 0; i < changes; ++i) {
        if (folded(changeAndCheck(pick, tail.section)) == folded(tailName))
            tail.section.clear(); // its bytes are no longer the known ones
    }
    return 0;
}
