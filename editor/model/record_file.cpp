#include "editor/model/record_file.h"

#include "editor/model/record_name.h"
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

std::string readValue(ShapeSource source, long number) {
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

// The record number of a key that names a record: "ZAHYO" in any case and
// the number as the readers form it ("%u": 1 to 4294967295, no leading
// zeros); 0 for any other key, such as "ZAHYO0" or "ZAHYO012", which no
// reader asks for.
long recordNumberOf(const std::string& key) {
    if (key.size() <= 5 || key.size() > 15 || strncasecmp(key.c_str(), "ZAHYO", 5) != 0 ||
        key[5] == '0') {
        return 0;
    }
    long long number = 0;
    for (size_t at = 5; at < key.size(); ++at) {
        if (key[at] < '0' || key[at] > '9') {
            return 0;
        }
        number = number * 10 + (key[at] - '0');
    }
    return number <= 4294967295LL ? static_cast<long>(number) : 0;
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

bool firstFieldIsTerminator(std::string_view value) {
    std::string_view name = nameFieldOf(value);
    return fieldIsTerminator(name.data(), static_cast<int>(name.size()), shapeListEnd);
}

// Whether record `number` of the file holds the terminator: its first
// field alone is read, so counting the records beyond those kept costs
// little however long they are.
bool holdsTerminator(long number) {
    char start[sizeof shapeListEndText + 2];
    readShapeValue(ShapeSource::File, static_cast<UINT>(number), start, sizeof start);
    return firstFieldIsTerminator(start);
}

// The numbers of the section's record keys, each once, in ascending order.
std::vector<long> recordNumbers(const std::vector<std::string>& keys) {
    std::vector<long> numbers;
    for (const std::string& key : keys) {
        if (long number = recordNumberOf(key); number != 0) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Reads the records in order into `content`: the first `limit`, then only
// counting them, and where the viewer's list stops before they end.
class RecordReader {
  public:
    RecordReader(SectionContent& content, int limit, int total, const ReadProgress& progress)
        : content_(content), limit_(limit), total_(total), progress_(progress) {}

    void builtinSet() {
        for (int number = 1; number <= builtinShapeCount; ++number) {
            take(number, readValue(ShapeSource::BuiltinSet, number));
        }
        // The file's own records (it holds no "ZAHYO1") come after them.
        gapAt(RecordGap::NoFirst, 1);
    }

    void fileRecord(long number) {
        if (content_.gap.kind == RecordGap::None && number != expected_) {
            gapAt(RecordGap::Missing, expected_);
        }
        expected_ = number + 1;
        bool beyond = static_cast<int>(content_.records.size()) >= limit_;
        std::string value;
        if (!beyond) {
            value = readValue(ShapeSource::File, number);
        }
        if (beyond ? holdsTerminator(number) : firstFieldIsTerminator(value)) {
            if (content_.gap.kind == RecordGap::None) {
                gapAt(RecordGap::Terminator, number);
            }
        } else if (beyond) {
            countBeyond(number);
        } else {
            take(number, std::move(value));
        }
    }

  private:
    void gapAt(RecordGap::Kind kind, long number) {
        content_.gap.kind = kind;
        content_.gap.number = number;
    }

    // The records after the gap are those the viewer does not see.
    void noteAfterGap(long number) {
        if (content_.gap.kind == RecordGap::None) {
            return;
        }
        if (content_.gap.recordsAfter++ == 0) {
            content_.gap.firstAfter = number;
            content_.gap.firstAfterIndex = static_cast<int>(content_.records.size());
        }
    }

    void take(long number, std::string value) {
        noteAfterGap(number);
        content_.records.push_back(std::make_shared<const StoredRecord>(std::move(value)));
        if (progress_) {
            progress_(static_cast<int>(content_.records.size()), total_);
        }
    }

    void countBeyond(long number) {
        noteAfterGap(number);
        ++content_.recordsBeyond;
    }

    SectionContent& content_;
    int limit_;
    int total_;
    const ReadProgress& progress_;
    long expected_ = 1;
};

} // namespace

StoredRecord::StoredRecord(std::string value)
    : value_(std::move(value)), edited_(false), takenApart_(false) {
    std::string_view field = nameFieldOf(value_);
    char name[shapeNameBytes + 1];
    copyShapeName(field.data(), static_cast<int>(field.size()), name);
    name_ = name;
    fullName_ = field;
}

StoredRecord::StoredRecord(std::string name, EditShape shape)
    : name_(std::move(name)), edited_(true), takenApart_(true), hasShape_(true),
      shape_(std::move(shape)) {
    fullName_ = name_;
}

const RecordProblem& StoredRecord::problem() const {
    takeApart();
    return problem_;
}

bool StoredRecord::hasShape() const {
    takeApart();
    return hasShape_;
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
    problem_ = recordProblem(value_, parsed);
    hasShape_ = shapeFitsModel(parsed);
    if (hasShape_) {
        shape_ = editShapeOf(parsed);
    }
}

bool SectionContent::sameAs(const SectionContent& other) const {
    if (accessReadsFile(access) != accessReadsFile(other.access) ||
        recordsBeyond != other.recordsBeyond || otherKeys != other.otherKeys ||
        records.size() != other.records.size()) {
        return false;
    }
    for (size_t k = 0; k < records.size(); ++k) {
        if (records[k]->value() != other.records[k]->value()) {
            return false;
        }
    }
    return true;
}

SectionContent readSection(int limit, const ReadProgress& progress) {
    SectionContent content;
    content.access = recordFileAccess();
    ShapeSource source = currentShapeSource();
    std::vector<std::string> keys = sectionKeys();
    std::vector<long> numbers = recordNumbers(keys);
    int total = static_cast<int>(numbers.size()) +
                (source == ShapeSource::BuiltinSet ? builtinShapeCount : 0);
    RecordReader reader(content, limit, std::min(total, limit), progress);
    if (source == ShapeSource::BuiltinSet) {
        reader.builtinSet();
    }
    for (long number : numbers) {
        reader.fileRecord(number);
    }
    std::unordered_set<std::string> kept;
    for (const std::string& key : keys) {
        // A key named twice reads as its first line; a record key is a record.
        if (recordNumberOf(key) != 0 || !kept.insert(lowerCase(key)).second) {
            continue;
        }
        content.otherKeys.emplace_back(key, readWhole([&](char* buffer, DWORD size) {
                                           return GetPrivateProfileStringA(shapeSectionName,
                                                                           key.c_str(), "", buffer,
                                                                           size, iniFileName);
                                       }));
    }
    return content;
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
