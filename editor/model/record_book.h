// All records of the section "MOJI ZAHYO" while the editor runs, the one
// chosen in the shape list, and every change to them, with undo and redo.
// The file changes only when the records are saved.
//
// The grid edits the chosen record. Registering puts the shape on the grid
// into a new record after the last one and leaves the record it was drawn
// from as it was when it was chosen, so drawing a new shape from an old one
// keeps the old one; edits that are saved instead stay in the chosen
// record.
#pragma once

#include "editor/model/record_file.h"
#include "editor/model/shape_gestures.h"

#include <functional>
#include <string_view>
#include <vector>

constexpr int recordLimit = 99; // the viewer's catalogue

class RecordBook {
  public:
    // Reads the section (see readSection); the first record is chosen. When
    // the section holds no record at all (its "ZAHYO1" is the terminator),
    // none is chosen and the grid edits a new shape of its own, which
    // registering makes the first record.
    void load(const ReadProgress& progress = {});

    int count() const { return static_cast<int>(state_.records.size()); }
    const StoredRecord& record(int index) const { return *state_.records[index]; }
    int chosen() const { return state_.chosen; }
    // The shape on the grid: the chosen record's, or the new shape while no
    // record is chosen; an empty shape for a record that is not editable.
    const EditShape& shape() const;
    // Whether the grid can edit: a record that fits the model is chosen, or
    // none is.
    bool chosenEditable() const;

    void choose(int index);

    // A gesture on the chosen record's shape.
    EditOutcome edit(const std::function<EditOutcome(EditShape&)>& gesture);

    // "登録": the shape on the grid as a new record named `typedName`.
    EditOutcome registerShape(std::string_view typedName);
    // Appends `shape` as a new record named `typedName` and chooses it: the
    // way in for every new record.
    EditOutcome appendRecord(std::string_view typedName, const EditShape& shape);
    // "削除": the chosen record removed; the one after it is chosen.
    EditOutcome deleteChosen();
    // "設定の保存": every record written in one replacement of the section.
    EditOutcome save();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

    bool hasUnsavedChanges() const { return state_.records != saved_; }

  private:
    struct State {
        std::vector<RecordRef> records;
        int chosen = -1;
        RecordRef chosenAsFound; // the chosen record when it was chosen
        EditShape newShape;      // the grid's shape while no record is chosen
    };

    void remember();
    bool step(std::vector<State>& from, std::vector<State>& to);
    EditOutcome checkWritable(const StoredRecord& record) const;

    State state_;
    std::vector<State> undo_;
    std::vector<State> redo_;
    std::vector<RecordRef> saved_;
    OtherKeys otherKeys_;
};
