#include "editor/model/record_book.h"

#include "editor/model/editor_texts.h"
#include "editor/model/record_name.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_rules.h"

namespace {

// Undo reaches this many changes back.
constexpr size_t undoDepth = 500;

// More records than this are not read: the viewer sees 99, and a file with
// more cannot be saved until it has no more than 99.
constexpr int readLimit = 9999;

EditOutcome refused(const char* message) {
    return {false, message};
}

} // namespace

void RecordBook::load(const ReadProgress& progress) {
    // The file, section and terminator names are the viewer's own.
    registerViewerResources();
    loadKeyNames();
    State loaded;
    readSection(loaded.records, otherKeys_, readLimit, progress);
    state_ = std::move(loaded);
    undo_.clear();
    redo_.clear();
    saved_ = state_.records;
    choose(0);
}

const EditShape& RecordBook::shape() const {
    static const EditShape none;
    if (state_.chosen < 0) {
        return state_.newShape;
    }
    return chosenEditable() ? state_.records[state_.chosen]->shape() : none;
}

bool RecordBook::chosenEditable() const {
    return state_.chosen < 0 || state_.records[state_.chosen]->editable();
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

void RecordBook::remember() {
    undo_.push_back(state_);
    if (undo_.size() > undoDepth) {
        undo_.erase(undo_.begin());
    }
    redo_.clear();
}

EditOutcome RecordBook::edit(const std::function<EditOutcome(EditShape&)>& gesture) {
    if (!chosenEditable()) {
        return refused(editorText::notEditable);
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

EditOutcome RecordBook::registerShape(std::string_view typedName) {
    if (!chosenEditable()) {
        return refused(editorText::notEditable);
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
    if (count() >= recordLimit) {
        return refused(editorText::recordLimit);
    }
    std::string message;
    std::string name = recordNameBytes(typedName, message);
    if (!message.empty()) {
        return refused(message.c_str());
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

EditOutcome RecordBook::save() {
    // With no record, the section stays as it is: written empty, it would
    // hold no "ZAHYO1", and the built-in set would take its place.
    if (count() == 0) {
        return {true, {}};
    }
    if (count() > recordLimit) {
        return refused(editorText::recordLimit);
    }
    std::vector<std::string> values;
    for (int index = 0; index < count(); ++index) {
        EditOutcome writable = checkWritable(record(index));
        if (!writable.changed) {
            choose(index);
            return writable;
        }
        values.push_back(recordValueText(record(index)));
    }
    if (!writeSection(values, otherKeys_)) {
        return refused(editorText::saveFailed);
    }
    saved_ = state_.records;
    return {true, {}};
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
    return true;
}

bool RecordBook::undo() {
    return step(undo_, redo_);
}

bool RecordBook::redo() {
    return step(redo_, undo_);
}
