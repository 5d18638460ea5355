#include "editor/model/record_file.h"

#include "platform/win32.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_source.h"

#include "viewer/shapes/builtin_shapes.h"
#include "viewer/shapes/shape_text.h"

#include <algorithm>
#include <cctype>
#include <strings.h>
#include <unordered_set>

namespace {

// Reads with a buffer that grows until the text fits: a record kept as
// read must be kept whole, even when it is longer than the viewer reads.
// Most texts fit the first buffer, the size of two longest records.
template <typename Read> std::string readWhole(Read read) {
    char first[2 * (shapeValueMaxLength + 1)];
    DWORD length = read(first, static_cast<DWORD>(sizeof first));
    // A value that filled the buffer may have been cut; a list of names
    // that was cut ends two short.
    if (length + 2 < sizeof first) {
        return std::string(first, length);
    }
    std::string buffer(sizeof first * 4, '\0');
    for (;;) {
        length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length + 2 < buffer.size() || buffer.size() >= (size_t{1} << 26)) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 4);
    }
}

std::string readValue(ShapeSource source, int number) {
    return readWhole([&](char* buffer, DWORD size) {
        return readShapeValue(source, static_cast<UINT>(number), buffer, size);
    });
}

// The key names of the section, in file order.
std::vector<std::string> sectionKeys() {
    std::string list = readWhole([](char* buffer, DWORD size) {
        return GetPrivateProfileStringA(shapeSectionName, nullptr, "", buffer, size, iniFileName);
    });
    std::vector<std::string> keys;
    for (size_t at = 0; at < list.size() && list[at] != '\0'; at += keys.back().size() + 1) {
        keys.emplace_back(list.c_str() + at);
    }
    return keys;
}

// The record number of a key "ZAHYO" and digits, in any case (a record key,
// whether or not the list reaches it), or -1 for any other key.
long recordNumberOf(const std::string& key) {
    if (key.size() <= 5 || key.size() > 15 || strncasecmp(key.c_str(), "ZAHYO", 5) != 0) {
        return -1;
    }
    long number = 0;
    for (size_t at = 5; at < key.size(); ++at) {
        if (key[at] < '0' || key[at] > '9') {
            return -1;
        }
        number = number * 10 + (key[at] - '0');
    }
    return number;
}

// The number of records "ZAHYO1" upward whose keys the section holds, at
// most `limit`.
int recordKeyCount(const std::vector<std::string>& keys, int limit) {
    std::vector<bool> present(static_cast<size_t>(limit) + 2);
    for (const std::string& key : keys) {
        long number = recordNumberOf(key);
        if (number >= 1 && number <= limit) {
            present[static_cast<size_t>(number)] = true;
        }
    }
    int count = 0;
    while (present[static_cast<size_t>(count) + 1]) {
        ++count;
    }
    return count;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void appendEntry(std::string& list, const std::string& key, const std::string& value) {
    list.append(key);
    list.push_back('=');
    list.append(value);
    list.push_back('\0');
}

} // namespace

StoredRecord::StoredRecord(std::string value)
    : value_(std::move(value)), edited_(false), takenApart_(false) {
    FieldCursor fields{value_.c_str(), value_.c_str() + value_.size()};
    const char* begin = value_.c_str();
    int length = 0;
    fields.nextField(begin, length);
    char name[shapeNameBytes + 1];
    copyShapeName(begin, length, name);
    name_ = name;
}

StoredRecord::StoredRecord(std::string name, EditShape shape)
    : name_(std::move(name)), edited_(true), takenApart_(true), editable_(true),
      shape_(std::move(shape)) {}

bool StoredRecord::editable() const {
    takeApart();
    return editable_;
}

const EditShape& StoredRecord::shape() const {
    takeApart();
    return shape_;
}

void StoredRecord::takeApart() const {
    if (takenApart_) {
        return;
    }
    takenApart_ = true;
    ShapeRecord parsed;
    parseShapeRecord(value_.c_str(), static_cast<int>(value_.size()), nullptr, &parsed);
    editable_ = shapeFitsModel(parsed);
    if (editable_) {
        shape_ = editShapeOf(parsed);
    }
}

void readSection(std::vector<RecordRef>& records, OtherKeys& otherKeys, int limit,
                 const ReadProgress& progress) {
    records.clear();
    otherKeys.clear();
    ShapeSource source = currentShapeSource();
    std::vector<std::string> keys = sectionKeys();
    int total = source == ShapeSource::File ? recordKeyCount(keys, limit) : builtinShapeCount;
    for (int number = 1; number <= limit; ++number) {
        std::string value = readValue(source, number);
        // The list ends where a record's first field is the terminator.
        FieldCursor fields{value.c_str(), value.c_str() + value.size()};
        const char* name = value.c_str();
        int nameLength = 0;
        fields.nextField(name, nameLength);
        if (fieldIsTerminator(name, nameLength, shapeListEnd)) {
            break;
        }
        records.push_back(std::make_shared<const StoredRecord>(std::move(value)));
        if (progress) {
            progress(number, total);
        }
    }
    std::unordered_set<std::string> kept;
    for (const std::string& key : keys) {
        if (recordNumberOf(key) >= 0 || !kept.insert(lowerCase(key)).second) {
            continue; // a duplicate key reads as its first line
        }
        otherKeys.emplace_back(key, readWhole([&](char* buffer, DWORD size) {
                                   return GetPrivateProfileStringA(shapeSectionName, key.c_str(),
                                                                   "", buffer, size, iniFileName);
                               }));
    }
}

std::string recordValueText(const StoredRecord& record) {
    if (!record.edited()) {
        return record.value();
    }
    char text[shapeValueMaxLength + 1];
    int length =
        formatShapeRecord(record.shape().toRecord(record.name().c_str()), text, sizeof text);
    return std::string(text, static_cast<size_t>(length));
}

bool writeSection(const std::vector<std::string>& values, const OtherKeys& otherKeys) {
    std::string list;
    for (size_t k = 0; k < values.size(); ++k) {
        appendEntry(list, "ZAHYO" + std::to_string(k + 1), values[k]);
    }
    for (const auto& [key, value] : otherKeys) {
        appendEntry(list, key, value);
    }
    list.push_back('\0');
    return WritePrivateProfileSectionA(shapeSectionName, list.c_str(), iniFileName) != FALSE;
}
