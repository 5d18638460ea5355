// The section "MOJI ZAHYO" as the editor reads and writes it: the records
// "ZAHYO1" upward as the viewer's catalogue finds them (the built-in set
// while the file holds no "ZAHYO1"), and any other keys of the section, which
// the editor keeps but does not show.
#pragma once

#include "editor/model/edit_shape.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One record as the editor holds it.
struct StoredRecord {
    std::string value;     // the value text as read: what is written back while not edited
    std::string name;      // code page 932 bytes, as the viewer's catalogue shows it
    bool editable = false; // fits the shape model, so the grid can edit it
    bool edited = false;   // made or changed here: written from `name` and `shape`
    EditShape shape;       // when editable
};

using RecordRef = std::shared_ptr<const StoredRecord>;
using OtherKeys = std::vector<std::pair<std::string, std::string>>;

// Called after each record read, with the number read so far and the number
// of records the section holds.
using ReadProgress = std::function<void(int done, int total)>;

// A record from its value text (read from the file or the built-in set).
RecordRef storedRecordOf(std::string value);
// A record made in the editor.
RecordRef storedRecordOf(std::string name, EditShape shape);

// Reads the records in order until one is missing or named by the
// terminator, at most `limit` of them, and the section's other keys (those
// not named "ZAHYO" and digits).
void readSection(std::vector<RecordRef>& records, OtherKeys& otherKeys, int limit,
                 const ReadProgress& progress);

// The value text a record is written with; empty when it cannot be written
// (see formatShapeRecord).
std::string recordValueText(const StoredRecord& record);

// Replaces the whole section in one write: "ZAHYO1" to "ZAHYOn" with the
// given values, then the other keys; nothing else remains in it.
bool writeSection(const std::vector<std::string>& values, const OtherKeys& otherKeys);
