// All records of the section "MOJI ZAHYO" while the editor runs, the one
// chosen in the shape list, and every change to them, with undo and redo.
// The file changes only when the records are saved.
//
// The grid edits the chosen record. Registering puts the shape on the grid
// into a new record after the last one and leaves the record it was drawn
// from as it was when it was chosen, so drawing a new shape from an old one
// keeps the old one; edits that are saved instead stay in the chosen
// record.
//
// Saving never writes a record beyond the viewer's capacity and never drops
// one without the user's consent: a save that would leave records out (those
// the viewer cannot hold, those after the 99th) or write over records that
// another program changed since they were read goes ahead only with the
// consent that planSave's questions ask for.
#pragma once

#include "editor/model/record_file.h"
#include "editor/model/record_notices.h"
#include "editor/model/shape_gestures.h"

#include <functional>
#include <string_view>
#include <vector>

// What a save would do, read from the file as it is now.
struct SavePlan {
    // Nothing can be written, and why (UTF-8); `showIndex` is the record to
    // show for it, or -1.
    std::string refusal;
    int showIndex = -1;
    // The section on disk is no longer what was read (or last saved).
    bool changedOnDisk = false;
    // Records that the save leaves out: those the viewer cannot hold, and
    // the number of the file's records after the 99th.
    std::vector<LeftOutRecord> leftOut;
    int beyondLimit = 0;

    bool leavesRecordsOut() const { return !leftOut.empty() || beyondLimit > 0; }
    std::string leaveOutQuestion() const { return ::leaveOutQuestion(leftOut, beyondLimit); }
};

// What the user agreed to after planSave's questions.
struct SaveConsent {
    bool leaveOut = false;  // the records the plan names may be left out
    bool overwrite = false; // our records may replace those changed on disk
};

class RecordBook {
  public:
    // Reads the section (see readSection), at most 99 records; the first is
    // chosen. When the section holds no record at all, none is chosen and
    // the grid edits a new shape of its own, which registering makes the
    // first record. Undo starts afresh.
    void load(const ReadProgress& progress = {});
    // What the last load found, for the notice after the start (empty when
    // there is nothing to say).
    std::string startNotice() const;

    int count() const { return static_cast<int>(state_.records.size()); }
    const StoredRecord& record(int index) const { return *state_.records[index]; }
    int chosen() const { return state_.chosen; }
    // The shape on the grid: the chosen record's, or the new shape while no
    // record is chosen; an empty shape for a record the grid cannot show.
    const EditShape& shape() const;
    // Whether the grid can edit: a record without any problem is chosen, or
    // none is.
    bool chosenEditable() const;
    // Why the chosen record cannot be edited (UTF-8), empty when it can.
    std::string editRefusal() const;

    void choose(int index);
    // The grid shows a blank new shape, in no record until it is
    // registered. An unregistered drawing it replaces comes back with undo.
    void startNewShape();
    // Whether a new shape has figures that no record holds yet.
    bool hasUnregisteredShape() const { return !state_.newShape.figures.empty(); }

    // A gesture on the chosen record's shape.
    EditOutcome edit(const std::function<EditOutcome(EditShape&)>& gesture);

    // Why no record can be added now (the list is full), or why "登録"
    // cannot take the grid's shape; empty when it can. The windows ask
    // before they open, so that the user learns it at once.
    std::string appendRefusal() const;
    std::string registerRefusal() const;
    // "登録": the shape on the grid as a new record named `typedName`.
    EditOutcome registerShape(std::string_view typedName);
    // Appends `shape` as a new record named `typedName` and chooses it: the
    // way in for every new record.
    EditOutcome appendRecord(std::string_view typedName, const EditShape& shape);
    // "削除": the chosen record removed; the one after it is chosen.
    EditOutcome deleteChosen();

    // What "設定の保存" would do with the file as it is now.
    SavePlan planSave() const;
    // "設定の保存": every record the viewer can hold written in one
    // replacement of the section, when the plan needs no more consent than
    // given; the records left out are gone from the list afterwards.
    EditOutcome save(SaveConsent consent = {});
    // Whether nothing has changed since the last save of this run.
    bool justSaved() const { return savedAt_ == revision_; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

    bool hasUnsavedChanges() const { return state_.records != saved_; }
    // The question before the editor ends with work that would be lost
    // (UTF-8), empty when there is none.
    std::string closeQuestion() const;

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
    void dropLeftOut(const std::vector<LeftOutRecord>& leftOut);

    State state_;
    std::vector<State> undo_;
    std::vector<State> redo_;
    std::vector<RecordRef> saved_;
    SectionContent read_; // the section as last read or saved
    long revision_ = 0;   // counts the changes
    long savedAt_ = -1;   // the revision last saved in this run
};
