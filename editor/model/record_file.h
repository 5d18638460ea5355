// The section "MOJI ZAHYO" as the editor reads and writes it: the records
// "ZAHYO1" upward (the built-in set while the file holds no "ZAHYO1"), and
// any other keys of the section, which the editor keeps but does not show.
//
// The viewer's list ends at the first number that is missing or holds the
// terminator. Records after such a gap are read too, in the order of their
// numbers, and follow the others: shown in the list and saved under the
// numbers that follow, so that nothing the file holds goes unseen or is
// lost at the save.
#pragma once

#include "editor/model/edit_shape.h"
#include "editor/model/record_file_place.h"
#include "editor/model/record_problem.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

constexpr int recordLimit = 99; // the viewer's catalogue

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
    // The whole name as the file holds it (CP932), which may be longer.
    const std::string& fullName() const { return fullName_; }
    // Made or changed here: written from the name and the shape.
    bool edited() const { return edited_; }
    // What keeps the record from being a shape the viewer draws; None for
    // a record made here.
    const RecordProblem& problem() const;
    // Whether the grid can edit the record: it has no problem at all.
    bool editable() const { return problem().kind == RecordProblem::None; }
    // Whether its points and figures fit the shape model, so that the grid
    // can show them (a name too long does not keep them from it).
    bool hasShape() const;
    // The shape when hasShape, an empty one otherwise.
    const EditShape& shape() const;

  private:
    void takeApart() const;

    std::string value_;
    std::string name_;
    std::string fullName_;
    bool edited_;
    mutable bool takenApart_;
    mutable bool hasShape_ = false;
    mutable RecordProblem problem_;
    mutable EditShape shape_;
};

using RecordRef = std::shared_ptr<const StoredRecord>;
using OtherKeys = std::vector<std::pair<std::string, std::string>>;

// Called after each record read, with the number read so far and the number
// of records to be read.
using ReadProgress = std::function<void(int done, int total)>;

// Where the viewer's list stops before the records do.
struct RecordGap {
    enum Kind {
        None,
        Missing,    // no key of that number
        Terminator, // the key holds the list's terminator
        NoFirst,    // no "ZAHYO1": the viewer shows the built-in set instead
    } kind = None;
    long number = 0;          // the record number where the list stops
    long firstAfter = 0;      // the number of the first record after it
    int firstAfterIndex = -1; // its place among the records read
    int recordsAfter = 0;     // how many records follow it, read or not
};

struct SectionContent {
    FileAccess access = FileAccess::Missing;
    // The first `limit` records, those of the viewer's list and then those
    // after a gap, in the order of their numbers.
    std::vector<RecordRef> records;
    int recordsBeyond = 0; // records after those, not read
    RecordGap gap;
    OtherKeys otherKeys;

    // Whether another reading found the same: the file read or not, and the
    // same records, keys and values, whatever the records' numbers. A file
    // made since holds the same as none while its section is the same.
    bool sameAs(const SectionContent& other) const;
    // How many records the section holds in all.
    int recordCount() const { return static_cast<int>(records.size()) + recordsBeyond; }
};

// Reads the section: at most `limit` records, the number of the others, and
// the section's other keys (those that name no record: "ZAHYO" and a number
// from 1 without leading zeros, in any case).
SectionContent readSection(int limit, const ReadProgress& progress = {});

// The value text a record is written with; empty when it cannot be written
// (see formatShapeRecord).
std::string recordValueText(const StoredRecord& record);

// Replaces the whole section in one write: "ZAHYO1" to "ZAHYOn" with the
// given values, then the other keys; nothing else remains in it.
bool writeSection(const std::vector<std::string>& values, const OtherKeys& otherKeys);
