/*
 * Builds the main window's strings from a RecordBook and the hint mode. Nothing is kept between
 * calls, so the texts must be made again after a change of book or mode. A record's problem shows
 * twice: as a short mark and as a longer grid notice.
 */
#include "editor/model/main_window_texts.h"

#include "platform/text/cp932.h"

namespace {

const char* modeHint(HintMode mode) {
    switch (mode) {
    case HintMode::Add:
        return "クリック：新規の線　ドラッグ：追加";
    case HintMode::Delete:
        return "クリック：削除　Shift+クリック：図形ごと";
    case HintMode::Move:
        break;
    }
    return "ドラッグで移動　矢印キーで微調整";
}

std::string gridNotice(const RecordProblem& problem) {
    switch (problem.kind) {
    case RecordProblem::BeyondCapacity:
        return problem.text + "：ビューアが扱えない記録です。保存の時には書き込まれません。";
    case RecordProblem::OutsideModel:
        return problem.text + "：形式外の記録です。編集は出来ず、そのまま保存されます。";
    case RecordProblem::None:
        break;
    }
    return {};
}

// The chosen record's problem comes first, then unsaved work, then an unregistered shape.
std::string mark(const RecordBook& book) {
    if (book.chosen() >= 0) {
        switch (book.record(book.chosen()).problem().kind) {
        case RecordProblem::BeyondCapacity:
            return "書き込めない記録";
        case RecordProblem::OutsideModel:
            return "形式外の記録";
        case RecordProblem::None:
            break;
        }
    }
    if (book.hasUnsavedChanges()) {
        return "未保存";
    }
    // Choosing a record leaves a new shape in place, so it is named only while the grid shows it.
    return book.chosen() < 0 && book.hasUnregisteredShape() ? "未登録" : "";
}

} // namespace

MainWindowTexts mainWindowTexts(const RecordBook& book, HintMode mode) {
    MainWindowTexts texts;
    // chosen() counts from 0, so index 0 shows as "1".
    texts.recordNumber = book.chosen() >= 0 ? std::to_string(book.chosen() + 1) : "－";
    texts.recordTotal = "/ " + std::to_string(book.count());
    texts.mark = mark(book);
    // A later change, undo and redo included, takes the word back.
    texts.hint = book.justSaved() ? "設定を保存しました" : modeHint(mode);
    if (book.chosen() >= 0) {
        texts.gridNotice = gridNotice(book.record(book.chosen()).problem());
    }
    return texts;
}

std::string shapeListEntry(const StoredRecord& record) {
    // The name is held in code page 932 and must become UTF-8 before the problem's text joins it.
    std::string entry = cp932ToUtf8(record.fullName());
    const RecordProblem& problem = record.problem();
    return problem.kind == RecordProblem::None ? entry : entry + "［" + problem.text + "］";
}
