/*
 * Builds the Japanese texts shown after the start, before a save that drops records, and after a
 * failed save. The start notice is put together from independent paragraphs, each added only when
 * the content calls for it, so several can appear at once and an empty result means nothing to
 * say. Nothing here changes the content or decides what is saved; the texts only report counts
 * that the caller has already gathered. Names arrive as code page 932 and are converted here,
 * since the texts are UTF-8.
 */
#include "editor/model/record_notices.h"

#include "editor/model/editor_texts.h"
#include "platform/text/cp932.h"
#include "viewer/shapes/builtin_shapes.h"

namespace {

constexpr size_t namedAtMost = 10;

std::string number(long value) {
    return std::to_string(value);
}

std::string key(long recordNumber) {
    return "ZAHYO" + number(recordNumber);
}

// Names the first record after the gap and how many follow: with 5 and 3, "ZAHYO5 からの 3 件". The
// count takes in records that were not read.
std::string gapNotice(const RecordGap& gap) {
    std::string after = key(gap.firstAfter) + " からの " + number(gap.recordsAfter) + " 件";
    switch (gap.kind) {
    case RecordGap::Missing:
        return key(gap.number) + " が無いため、ビューアは " + after +
               "を表示していません。GLYPHED はそれらを続けて読みました。保存すると番号が詰まり、"
               "ビューアにも表示されます。";
    case RecordGap::Terminator:
        return key(gap.number) + " が一覧の終わり（ZAHYO-END）のため、ビューアは " + after +
               "を表示していません。GLYPHED はそれらを続けて読みました。保存すると番号が詰まり、"
               "ビューアにも表示されます。";
    // Here the records follow the built-in shapes and do not close up to number 1, so the notice
    // tells of different numbers after a save.
    case RecordGap::NoFirst:
        return "ZAHYO1 が無いため、ビューアは組み込みの " + number(builtinShapeCount) +
               " 図形を表示し、ファイルの " + after +
               "を表示していません。GLYPHED はそれらを組み込みの図形の後に読みました。保存すると"
               "組み込みの図形に続く番号で書き込まれます。";
    case RecordGap::None:
        break;
    }
    return {};
}

// Counts only among the records read; those past the limit were never looked at and are reported
// in their own paragraph.
int recordsBeyondCapacity(const SectionContent& content) {
    int count = 0;
    for (const RecordRef& record : content.records) {
        count += record->problem().kind == RecordProblem::BeyondCapacity ? 1 : 0;
    }
    return count;
}

void addParagraph(std::string& text, const std::string& paragraph) {
    if (paragraph.empty()) {
        return;
    }
    // The blank line goes in only between paragraphs, so the text neither begins nor ends with
    // one.
    if (!text.empty()) {
        text += "\n\n";
    }
    text += paragraph;
}

} // namespace

std::string accessReason(FileAccess access) {
    switch (access) {
    case FileAccess::NotPermitted:
        return "読む権限がありません";
    case FileAccess::Folder:
        return "同じ名前のフォルダがあります";
    case FileAccess::NotAFile:
        return "通常のファイルではありません";
    case FileAccess::Unreadable:
        return "読み込みに失敗しました";
    case FileAccess::Readable:
    case FileAccess::Missing:
        break;
    }
    return {};
}

// `error` must be the code of the failed write itself, fetched before another call can replace it.
// A code without a case gets the plain message with no reason in brackets.
std::string saveFailure(DWORD error) {
    const char* reason = nullptr;
    switch (error) {
    case ERROR_ACCESS_DENIED:
        reason = "ファイルかそのフォルダに書き込めません";
        break;
    case ERROR_WRITE_PROTECT:
        reason = "書き込み禁止のドライブです";
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        reason = "ディスクが一杯です";
        break;
    case ERROR_SHARING_VIOLATION:
        reason = "ほかのプログラムが書き込み中です";
        break;
    case ERROR_PATH_NOT_FOUND:
        reason = "フォルダがありません";
        break;
    case ERROR_FILE_TOO_LARGE:
        reason = "ファイルが大き過ぎます";
        break;
    default:
        return editorText::saveFailed;
    }
    return std::string(editorText::saveFailed) + "（" + reason + "）";
}

std::string startNotice(const SectionContent& content, const std::string& path) {
    std::string text;
    if (!accessReadsFile(content.access)) {
        addParagraph(text, "設定ファイルを読めませんでした（" + accessReason(content.access) +
                               "）。\n" + path +
                               "\nファイルはそのままにし、組み込みの図形を表示します。読めるように"
                               "なるまで保存はしません。");
    }
    // With 120 records in the file and 99 read, the text gives 120 in all, 99 read and 21 left
    // over.
    if (content.recordsBeyond > 0) {
        addParagraph(text, "このファイルには記録が " + number(content.recordCount()) +
                               " 件あります。ビューアが読むのは " +
                               number(static_cast<long>(content.records.size())) +
                               " 件までのため、最初の " +
                               number(static_cast<long>(content.records.size())) +
                               " 件を読みました。残りの " + number(content.recordsBeyond) +
                               " 件は保存の時に書き込まれません（保存の前に確かめます）。");
    }
    // Tests the count and not the kind, because a list that just ends at a missing number has
    // nothing after it to report.
    if (content.gap.recordsAfter > 0) {
        addParagraph(text, gapNotice(content.gap));
    }
    if (int beyond = recordsBeyondCapacity(content); beyond > 0) {
        addParagraph(text, "ビューアが扱えない記録が " + number(beyond) +
                               " 件あります（一覧に理由を示します）。これらは保存の時に書き込まれ"
                               "ません（保存の前に確かめます）。");
    }
    return text;
}

// Twelve records give ten lines and then "ほか 2 件". `beyondLimit` is separate from that remainder,
// since those records were not read and have no name or problem to show.
std::string leaveOutQuestion(const std::vector<LeftOutRecord>& records, int beyondLimit) {
    std::string text = "次の記録はビューアが扱えないため書き込みません：\n";
    for (size_t k = 0; k < records.size() && k < namedAtMost; ++k) {
        const LeftOutRecord& record = records[k];
        // The index starts at 0, the place shown to the user at 1.
        text += "　" + number(record.index + 1) + " 番目　" + cp932ToUtf8(record.name) + "（" +
                record.problem + "）\n";
    }
    if (records.size() > namedAtMost) {
        text += "　ほか " + number(static_cast<long>(records.size() - namedAtMost)) + " 件\n";
    }
    if (beyondLimit > 0) {
        text += "　" + number(recordLimit + 1) + " 件目以降の " + number(beyondLimit) +
                " 件（ビューアが読むのは " + number(recordLimit) + " 件まで）\n";
    }
    return text + "\nこれらを除いて保存しますか？";
}
