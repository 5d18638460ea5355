#include "editor/model/record_book.h"

#include "editor/model/editor_texts.h"
#include "editor/model/record_name.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_rules.h"

#include <algorithm>

namespace {

// Undo reaches this many changes back.
constexpr size_t undoDepth = 500;

EditOutcome refused(std::string message) {
    return {false, std::move(message)};
}

} // namespace

void RecordBook::load(const ReadProgress& progress) {
    // The file, section and terminator names are the viewer's own.
    registerViewerResources();
    loadKeyNames();
    read_ = readSection(recordLimit, progress);
    state_ = State{};
    state_.records = read_.records;
    undo_.clear();
    redo_.clear();
    saved_ = state_.records;
    ++revision_;
    savedAt_ = -1;
    choose(0);
}

std::string RecordBook::startNotice() const {
    return ::startNotice(read_, recordFilePathText());
}

const EditShape& RecordBook::shape() const {
    static const EditShape none;
    if (state_.chosen < 0) {
        return state_.newShape;
    }
    const StoredRecord& chosen = *state_.records[state_.chosen];
    return chosen.hasShape() ? chosen.shape() : none;
}

bool RecordBook::chosenEditable() const {
    return state_.chosen < 0 || state_.records[state_.chosen]->editable();
}

std::string RecordBook::editRefusal() const {
    if (chosenEditable()) {
        return {};
    }
    const RecordProblem& problem = state_.records[state_.chosen]->problem();
    const char* text = problem.kind == RecordProblem::BeyondCapacity ? editorText::beyondCapacity
                                                                     : editorText::notEditable;
    return std::string(text) + "（" + problem.text + "）";
}

void RecordBook::choose(int index) {
    if (index < 0 || index >= count()) {
        state_.chosen = -1;
        state_.chosenAsFound = nullptr;
        return;
    }
    state_.chosen = index;
    state_.chosenAsFound = state_.records[index];
}

void RecordBook::startNewShape() {
    if (hasUnregisteredShape()) {
        remember();
        state_.newShape = EditShape{};
    }
    choose(-1);
}

void RecordBook::remember() {
    undo_.push_back(state_);
    if (undo_.size() > undoDepth) {
        undo_.erase(undo_.begin());
    }
    redo_.clear();
    ++revision_;
}

EditOutcome RecordBook::edit(const std::function<EditOutcome(EditShape&)>& gesture) {
    if (!chosenEditable()) {
        return refused(editRefusal());
    }
    EditShape shape = this->shape();
    EditOutcome outcome = gesture(shape);
    if (!outcome.changed) {
        return outcome;
    }
    remember();
    if (state_.chosen < 0) {
        state_.newShape = std::move(shape);
    } else {
        std::string name = state_.records[state_.chosen]->name();
        state_.records[state_.chosen] =
            std::make_shared<const StoredRecord>(std::move(name), std::move(shape));
    }
    return outcome;
}

// A record is written only when it fits what the viewer reads: every
// figure with three points or more (a line still being drawn forms no
// face; the message's "（３ポイント以下）" means fewer than three, since a
// triangle such as the built-in "△" forms one), and a text that
// formatShapeRecord can make.
EditOutcome RecordBook::checkWritable(const StoredRecord& record) const {
    if (!record.edited()) {
        return {true, {}};
    }
    if (record.shape().hasOpenLine()) {
        return refused(shapeRuleMessage(ShapeRule::FigureTooSmall));
    }
    if (recordValueText(record).empty()) {
        return refused(editorText::cannotWriteRecord);
    }
    return {true, {}};
}

std::string RecordBook::appendRefusal() const {
    return count() >= recordLimit ? editorText::recordLimit : "";
}

std::string RecordBook::registerRefusal() const {
    if (std::string full = appendRefusal(); !full.empty()) {
        return full;
    }
    // A record whose name alone is too long can be registered anew under a
    // name that fits: the way to keep its shape.
    if (state_.chosen >= 0 && !state_.records[state_.chosen]->hasShape()) {
        return editRefusal();
    }
    // A line still being drawn forms no face: no name is asked for it.
    return shape().hasOpenLine() ? shapeRuleMessage(ShapeRule::FigureTooSmall) : "";
}

EditOutcome RecordBook::registerShape(std::string_view typedName) {
    if (std::string refusal = registerRefusal(); !refusal.empty()) {
        return refused(refusal);
    }
    RecordRef source = state_.chosenAsFound;
    int sourceIndex = state_.chosen;
    EditOutcome outcome = appendRecord(typedName, shape());
    if (outcome.changed) {
        // The edits went into the new record; the old one stays as it was.
        if (sourceIndex >= 0) {
            state_.records[sourceIndex] = source;
        }
        state_.newShape = EditShape{};
    }
    return outcome;
}

EditOutcome RecordBook::appendRecord(std::string_view typedName, const EditShape& shape) {
    if (std::string full = appendRefusal(); !full.empty()) {
        return refused(full);
    }
    std::string message;
    std::string name = recordNameBytes(typedName, message);
    if (!message.empty()) {
        return refused(message);
    }
    auto record = std::make_shared<const StoredRecord>(std::move(name), shape);
    EditOutcome writable = checkWritable(*record);
    if (!writable.changed) {
        return writable;
    }
    remember();
    state_.records.push_back(std::move(record));
    choose(count() - 1);
    return {true, {}};
}

EditOutcome RecordBook::deleteChosen() {
    if (state_.chosen < 0) {
        return {};
    }
    if (count() == 1) {
        return refused(editorText::cannotDeleteAll);
    }
    remember();
    state_.records.erase(state_.records.begin() + state_.chosen);
    choose(std::min(state_.chosen, count() - 1));
    return {true, {}};
}

SavePlan RecordBook::planSave() const {
    SavePlan plan;
    SectionContent now = readSection(recordLimit);
    if (!accessReadsFile(now.access)) {
        plan.refusal =
            std::string(editorText::fileUnreadable) + "（" + accessReason(now.access) + "）";
        return plan;
    }
    for (int index = 0; index < count(); ++index) {
        EditOutcome writable = checkWritable(record(index));
        if (!writable.changed) {
            plan.refusal = writable.message;
            plan.showIndex = index;
            return plan;
        }
        const RecordProblem& problem = record(index).problem();
        if (problem.kind == RecordProblem::BeyondCapacity) {
            plan.leftOut.push_back({index, record(index).fullName(), problem.text});
        }
    }
    plan.changedOnDisk = !now.sameAs(read_);
    plan.beyondLimit = read_.recordsBeyond;
    return plan;
}

EditOutcome RecordBook::save(SaveConsent consent) {
    // With no record, the section stays as it is: written empty, it would
    // hold no "ZAHYO1", and the built-in set would take its place.
    if (count() == 0) {
        return {true, {}};
    }
    SavePlan plan = planSave();
    if (!plan.refusal.empty()) {
        if (plan.showIndex >= 0) {
            choose(plan.showIndex);
        }
        return refused(plan.refusal);
    }
    if (plan.changedOnDisk && !consent.overwrite) {
        return refused(editorText::changedOnDisk);
    }
    if (plan.leavesRecordsOut() && !consent.leaveOut) {
        return refused(plan.leaveOutQuestion());
    }
    if (plan.leftOut.size() == static_cast<size_t>(count())) {
        // Written without them, the section would hold no record at all.
        return refused(editorText::nothingToWrite);
    }
    std::vector<std::string> values;
    for (int index = 0; index < count(); ++index) {
        if (record(index).problem().kind != RecordProblem::BeyondCapacity) {
            values.push_back(recordValueText(record(index)));
        }
    }
    if (!writeSection(values, read_.otherKeys)) {
        // The edits stay, to be saved once the file can take them.
        return refused(saveFailure(GetLastError()));
    }
    dropLeftOut(plan.leftOut);
    // What a later save compares the file with: the section as this save
    // left it, read back as any reader reads it.
    read_ = readSection(recordLimit);
    saved_ = state_.records;
    savedAt_ = revision_;
    return {true, {}};
}

// The records left out are gone from the file, and so from the list; undo
// brings them back as unsaved records.
void RecordBook::dropLeftOut(const std::vector<LeftOutRecord>& leftOut) {
    if (leftOut.empty()) {
        return;
    }
    remember();
    RecordRef chosen = state_.chosen >= 0 ? state_.records[state_.chosen] : nullptr;
    for (auto it = leftOut.rbegin(); it != leftOut.rend(); ++it) {
        state_.records.erase(state_.records.begin() + it->index);
    }
    auto still = std::find(state_.records.begin(), state_.records.end(), chosen);
    choose(still != state_.records.end() ? static_cast<int>(still - state_.records.begin()) : 0);
}

std::string RecordBook::closeQuestion() const {
    if (hasUnsavedChanges()) {
        return editorText::unsavedOnClose;
    }
    return hasUnregisteredShape() ? editorText::unregisteredOnClose : "";
}

// One step back or forth: the current state goes onto `to`, the last of
// `from` becomes the current one.
bool RecordBook::step(std::vector<State>& from, std::vector<State>& to) {
    if (from.empty()) {
        return false;
    }
    to.push_back(std::move(state_));
    state_ = std::move(from.back());
    from.pop_back();
    ++revision_;
    return true;
}

bool RecordBook::undo() {
    return step(undo_, redo_);
}

bool RecordBook::redo() {
    return step(redo_, undo_);
}
