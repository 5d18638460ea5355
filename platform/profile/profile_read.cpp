// GetPrivateProfileIntA and GetPrivateProfileStringA on the cached index of
// the file: a read of an unchanged file costs a few hash comparisons, no
// allocation and, most of the time, no system call (see profile_cache.h).
// A value is what a C string of it shows: its bytes up to the first NUL. The
// answers are code page 932 text whatever the file's encoding.
#include "platform/profile/ini_text.h"
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_int.h"
#include "platform/profile/profile_path.h"
#include "platform/text/cp932.h"
#include "platform/win32.h"

#include <cstring>

using namespace profile;

namespace {

// The A calls speak code page 932. A Unicode file is looked up in its UTF-8
// form, so the names asked are converted to it and what is found is
// converted back; the text of a file without a byte-order mark is used as it
// is, and so is ASCII text, which both encodings write alike. `holder` keeps
// a converted text alive.
bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

std::string_view askedName(const ProfileText& file, const char* name, std::string& holder) {
    if (file.encoding == FileEncoding::Ansi || isAscii(name))
        return name;
    holder = cp932ToUtf8(name);
    return holder;
}

std::string_view shownText(const ProfileText& file, std::string_view text, std::string& holder) {
    if (file.encoding == FileEncoding::Ansi || isAscii(text))
        return text;
    holder = utf8ToCp932Replacing(text);
    return holder;
}

// The visible value of section/key in code page 932, or false when the file,
// the section or the key is missing, or the key has no value.
bool findValue(const ProfileText* file, const char* section, const char* key,
               std::string_view& value, std::string& holder) {
    if (file == nullptr)
        return false;
    const IniSection* found = file->index.findSection(askedName(*file, section, holder));
    if (found == nullptr)
        return false;
    const IniKey* entry = file->index.findKey(*found, askedName(*file, key, holder));
    if (entry == nullptr || !entry->hasValue)
        return false;
    value = shownText(*file, upToNul(file->index.valueOf(*entry)), holder);
    return true;
}

// The length of the longest start of `text` within `limit` bytes that ends
// with a whole character: a two-byte character is never cut in half.
size_t wholeCharacters(std::string_view text, size_t limit) {
    size_t at = 0;
    while (at < text.size()) {
        size_t next = at + characterLength(text, at, Charset::Cp932);
        if (next > limit)
            break;
        at = next;
    }
    return at;
}

// Copies the text and a terminating zero. A text that does not fit is cut
// after its last whole character within size - 1 bytes, the rest of them
// zeros, and the result is size - 1, as in Windows.
DWORD copyText(std::string_view text, LPSTR buffer, DWORD size) {
    if (text.size() < size) {
        if (!text.empty())
            std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return static_cast<DWORD>(text.size());
    }
    size_t fits = wholeCharacters(text, size - 1);
    if (fits > 0)
        std::memcpy(buffer, text.data(), fits);
    std::memset(buffer + fits, 0, size - fits);
    return size - 1;
}

// Writes a list of names, each followed by a zero and the whole by one more.
// As in Windows, a list is whole only when it leaves at least one byte of
// the buffer unused; otherwise the names are cut after size - 2 bytes (at a
// whole character, zeros after it), the buffer ends with two zeros and the
// result is size - 2. Empty names are left out: they would read as the end
// of the list.
class NameList {
  public:
    NameList(LPSTR buffer, DWORD size) : buffer_(buffer), size_(size) {}

    // False once the buffer is full.
    bool add(std::string_view name) {
        if (name.empty())
            return true;
        if (used_ + name.size() + 1 <= size_ - 2) {
            std::memcpy(buffer_ + used_, name.data(), name.size());
            used_ += name.size();
            buffer_[used_++] = '\0';
            return true;
        }
        size_t room = size_ - 2 - used_;
        size_t fits = wholeCharacters(name, room);
        std::memcpy(buffer_ + used_, name.data(), fits);
        std::memset(buffer_ + used_ + fits, 0, room - fits);
        full_ = true;
        return false;
    }

    DWORD finish() {
        if (full_) {
            buffer_[size_ - 2] = '\0';
            buffer_[size_ - 1] = '\0';
            return size_ - 2;
        }
        buffer_[used_] = '\0';
        if (used_ == 0)
            buffer_[1] = '\0'; // an empty list still ends with two zeros
        return static_cast<DWORD>(used_);
    }

  private:
    LPSTR buffer_;
    DWORD size_;      // at least 2
    size_t used_ = 0; // at most size_ - 2
    bool full_ = false;
};

DWORD listSections(const ProfileText* file, LPSTR buffer, DWORD size) {
    NameList list(buffer, size);
    if (file != nullptr) {
        std::string holder;
        for (const IniSection& section : file->index.sections()) {
            if (!list.add(shownText(*file, file->index.nameOf(section), holder)))
                break;
        }
    }
    return list.finish();
}

bool hasNamedKeys(const ProfileText& file, const IniSection& section) {
    const IniKey* keys = file.index.keysOf(section);
    for (uint32_t i = 0; i < section.keyCount; ++i) {
        if (keys[i].hasValue && !file.index.nameOf(keys[i]).empty())
            return true;
    }
    return false;
}

DWORD listKeys(const ProfileText& file, const IniSection& section, LPSTR buffer, DWORD size) {
    NameList list(buffer, size);
    std::string holder;
    const IniKey* keys = file.index.keysOf(section);
    for (uint32_t i = 0; i < section.keyCount; ++i) {
        if (keys[i].hasValue && !list.add(shownText(file, file.index.nameOf(keys[i]), holder)))
            break;
    }
    return list.finish();
}

// The default as Windows hands it back: without trailing blanks. A line
// end (LF) is not a blank, so a default of "\n", which no value can equal,
// comes back as it is and tells a missing key from an empty value; nor is
// Ctrl-Z, a blank only in the file.
std::string_view defaultText(LPCSTR text) {
    if (text == nullptr)
        return {};
    std::string_view view(text);
    while (!view.empty() && isBlank(view.back()) && view.back() != '\x1A')
        view.remove_suffix(1);
    return view;
}

} // namespace

// An empty value gives the default; see parseProfileInt for the rest.
UINT GetPrivateProfileIntA(LPCSTR appName, LPCSTR keyName, INT nDefault, LPCSTR fileName) {
    UINT fallback = static_cast<UINT>(nDefault);
    ProfilePath path;
    if (appName == nullptr || keyName == nullptr || !resolveProfilePath(fileName, path))
        return fallback;
    CachedProfile cached(path.text);
    std::string_view value;
    std::string holder;
    if (!findValue(cached.file(), appName, keyName, value, holder) || value.empty())
        return fallback;
    return parseProfileInt(value);
}

// A null or zero-sized buffer receives nothing and the result is 0. A null
// section name lists the file's section names and a null key name the names
// of the keys of the section (its first occurrence), in file order with any
// duplicates, in the zero-separated form above; as in Windows, a missing
// section or one without named keys then gives the default.
DWORD GetPrivateProfileStringA(LPCSTR appName, LPCSTR keyName, LPCSTR lpDefault,
                               LPSTR returnedString, DWORD nSize, LPCSTR fileName) {
    if (returnedString == nullptr || nSize == 0)
        return 0;
    ProfilePath path;
    if (!resolveProfilePath(fileName, path))
        return copyText(defaultText(lpDefault), returnedString, nSize);
    CachedProfile cached(path.text);
    const ProfileText* file = cached.file();
    if ((appName == nullptr || keyName == nullptr) && nSize < 2) {
        returnedString[0] = '\0';
        return 0;
    }
    if (appName == nullptr)
        return listSections(file, returnedString, nSize);
    std::string holder;
    if (keyName == nullptr) {
        // As in Windows, the section name of a key list is not trimmed: one
        // with blanks around it names no section.
        std::string_view asked = appName;
        const IniSection* section = file && trimBlanks(asked).size() == asked.size()
                                        ? file->index.findSection(askedName(*file, appName, holder))
                                        : nullptr;
        if (section == nullptr || !hasNamedKeys(*file, *section))
            return copyText(defaultText(lpDefault), returnedString, nSize);
        return listKeys(*file, *section, returnedString, nSize);
    }
    std::string_view value;
    if (!findValue(file, appName, keyName, value, holder))
        value = defaultText(lpDefault);
    return copyText(value, returnedString, nSize);
}
