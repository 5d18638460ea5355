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

// One record as the editor holds it. A record read from the file is taken
// apart only when its shape is first asked for: the start reads the names
// alone, as the viewer's catalogue does.
class StoredRecord {
  public:
    // A record from its value text (read from the file or the built-in set).
    explicit StoredRecord(std::string value);
    // A record made in the editor.
    StoredRecord(std::string name, EditShape shape);

    const std::string& value() const { return value_; } // as read
    const std::string& name() const { return name_; }   // CP932, as the catalogue shows it
    // Made or changed here: written from the name and the shape.
    bool edited() const { return edited_; }
    // Whether the record fits the shape model, so the grid can edit it.
    bool editable() const;
    // The shape when editable, an empty one otherwise.
    const EditShape& shape() const;

  private:
    void takeApart() const;

    std::string value_;
    std::string name_;
    bool edited_;
    mutable bool takenApart_;
    mutable bool editable_ = false;
    mutable EditShape shape_;
};

using RecordRef = std::shared_ptr<const StoredRecord>;
using OtherKeys = std::vector<std::pair<std::string, std::string>>;

// Called after each record read, with the number read so far and the number
// of records the section holds.
using ReadProgress = std::function<void(int done, int total)>;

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
