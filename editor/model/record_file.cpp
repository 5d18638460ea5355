#include "editor/model/record_file.h"

#include "platform/win32.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_source.h"

#include "viewer/shapes/builtin_shapes.h"

#include <algorithm>
#include <cctype>
#include <strings.h>
#include <unordered_set>

namespace {

// Reads with a buffer that grows until the text fits: a record kept as
// read must be kept whole, even when it is longer than the viewer reads.
template <typename Read> std::string readWhole(Read read) {
    std::string buffer(1024, '\0');
    for (;;) {
        DWORD length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
        // A value that filled the buffer may have been cut; a list of names
        // that was cut ends two short.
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

// "ZAHYO" and digits, in any case: a record key, whether or not the list
// reaches it.
bool isRecordKey(const std::string& key) {
    return key.size() > 5 && strncasecmp(key.c_str(), "ZAHYO", 5) == 0 &&
           key.find_first_not_of("0123456789", 5) == std::string::npos;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The number of records "ZAHYO1" upward whose keys the section holds.
int recordKeyCount(const std::vector<std::string>& keys, int limit) {
    std::unordered_set<std::string> names;
    for (const std::string& key : keys) {
        names.insert(lowerCase(key));
    }
    int count = 0;
    while (count < limit && names.count("zahyo" + std::to_string(count + 1)) != 0) {
        ++count;
    }
    return count;
}

void appendEntry(std::string& list, const std::string& key, const std::string& value) {
    list.append(key);
    list.push_back('=');
    list.append(value);
    list.push_back('\0');
}

} // namespace

RecordRef storedRecordOf(std::string value) {
    auto record = std::make_shared<StoredRecord>();
    ShapeRecord parsed;
    parseShapeRecord(value.c_str(), static_cast<int>(value.size()), nullptr, &parsed);
    record->name = parsed.name;
    record->editable = shapeFitsModel(parsed);
    if (record->editable) {
        record->shape = editShapeOf(parsed);
    }
    record->value = std::move(value);
    return record;
}

RecordRef storedRecordOf(std::string name, EditShape shape) {
    auto record = std::make_shared<StoredRecord>();
    record->name = std::move(name);
    record->editable = true;
    record->edited = true;
    record->shape = std::move(shape);
    return record;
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
        ShapeRecord parsed;
        if (!parseShapeRecord(value.c_str(), static_cast<int>(value.size()), shapeListEnd,
                              &parsed)) {
            break;
        }
        records.push_back(storedRecordOf(std::move(value)));
        if (progress) {
            progress(number, total);
        }
    }
    std::unordered_set<std::string> kept;
    for (const std::string& key : keys) {
        if (isRecordKey(key) || !kept.insert(lowerCase(key)).second) {
            continue; // a duplicate key reads as its first line
        }
        otherKeys.emplace_back(key, readWhole([&](char* buffer, DWORD size) {
                                   return GetPrivateProfileStringA(shapeSectionName, key.c_str(),
                                                                   "", buffer, size, iniFileName);
                               }));
    }
}

std::string recordValueText(const StoredRecord& record) {
    if (!record.edited) {
        return record.value;
    }
    char text[shapeValueMaxLength + 1];
    int length = formatShapeRecord(record.shape.toRecord(record.name.c_str()), text, sizeof text);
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
