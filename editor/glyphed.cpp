// The main window's procedure: the records and the grid kept in step, the
// commands of its buttons, lists and keys, the grid's requests, zoom and
// scrolling.
#include "editor/glyphed.h"

#include "editor/editor_classes.h"
#include "editor/editor_look.h"
#include "editor/file_caption.h"
#include "editor/glyphed_window.h"
#include "editor/glypheda.h"
#include "editor/glyphedd.h"
#include "editor/glyphedf.h"
#include "editor/glyphedh.h"
#include "editor/grid_window.h"
#include "editor/model/editor_texts.h"
#include "editor/model/main_window_texts.h"
#include "editor/program_text.h"
#include "editor/shape_preview.h"
#include "editor/star_picture.h"
#include "editor/twips.h"
#include "viewer/shapes/shape_record.h"

#include <algorithm>
#include <string>
#include <vector>

// State of the one main window, used directly by the functions below. WM_CREATE resets it and sets
// the handle and the book, so nothing that goes through item() or book() may run earlier, and a
// second window of the class would take it over.
GlyphedWindow mainWindow;

HWND item(int id) {
    return GetDlgItem(mainWindow.window, id);
}

namespace {

// In the order of the zoom list's entries, since the list's index is used as the index here.
// zoomBy goes through the same factors by doubling and halving.
const int zoomFactors[] = {1, 2, 4, 8};
// Pixels a notch of the wheel scrolls, and a step of a scroll bar's arrow.
constexpr int wheelScroll = 60;
constexpr int arrowScroll = 20;

RecordBook& book() {
    return *mainWindow.book;
}

GridView& grid() {
    return gridView(mainWindow.grid);
}

void setText(int id, const std::string& text) {
    SetWindowTextA(item(id), text.c_str());
}

// A text of the records (UTF-8) into a control.
void setModelText(int id, const std::string& utf8) {
    setText(id, programTextOfUtf8(utf8));
}

void showModelMessage(const std::string& utf8) {
    showEditorMessage(mainWindow.window, programTextOfUtf8(utf8));
}

std::string shownName(const StoredRecord& record) {
    return programTextOfName(record.name());
}

// The figures of the shape that form a face: what the preview can show of
// a shape while a line is still being drawn.
EditShape completeFigures(const EditShape& shape) {
    // Works on a copy with the same h0, so the shape being edited keeps its open line.
    EditShape complete{shape.h0, {}};
    for (int f = 0; f < static_cast<int>(shape.figures.size()); ++f) {
        if (!shape.isOpen(f)) {
            complete.figures.push_back(shape.figures[f]);
        }
    }
    return complete;
}

// The open list may be wider than the box, so that every entry reads whole.
void widenDroppedList(HWND list, const std::vector<std::string>& entries) {
    HDC dc = GetDC(list);
    // A fresh context measures in the system font, so the list's own font is selected for the
    // measuring and the old one put back before the context is released.
    HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const std::string& entry : entries) {
        SIZE size{};
        GetTextExtentPoint32A(dc, entry.c_str(), static_cast<int>(entry.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(list, dc);
    // The list's border, and a margin of two pixels each side of an entry.
    int frame = 2 * GetSystemMetrics(SM_CXBORDER) + 4;
    // Room for a vertical scroll bar is included, as a long list would otherwise cover the ends of
    // its entries with it.
    SendMessageA(list, CB_SETDROPPEDWIDTH,
                 static_cast<WPARAM>(widest + GetSystemMetrics(SM_CXVSCROLL) + frame), 0);
}

// Builds the list anew in the order of the book. chooseRecord takes an entry's index for the
// record's, so the two orders must agree. A chosen index of -1, for a shape in no record, leaves
// no entry selected.
void refreshList() {
    HWND list = item(glyphedId::shapeList);
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    std::vector<std::string> entries;
    for (int index = 0; index < book().count(); ++index) {
        entries.push_back(programTextOfUtf8(shapeListEntry(book().record(index))));
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries.back().c_str()));
    }
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(book().chosen()), 0);
    widenDroppedList(list, entries);
}

void refreshFigureCounts(const EditShape& shape) {
    int outer = 0;
    // Figure numbers run from 1 to 4 and index these arrays directly; place 0 stays unused. A
    // window has number 0 and is counted for its owner, or nowhere when it has none.
    int windows[5] = {};
    bool present[5] = {};
    for (int f = 0; f < static_cast<int>(shape.figures.size()); ++f) {
        int number = shape.figures[f].outerNumber;
        if (number != 0) {
            ++outer;
            present[number] = true;
        } else if (int owner = shape.ownerOf(f); owner != 0) {
            ++windows[owner];
        }
    }
    setText(glyphedId::outerCount, std::to_string(outer));
    // `present` tells a figure without windows from a figure that is not there. With figures 1 and
    // 2 drawn and two windows in figure 1, the four boxes read 2, 0, － and －.
    for (int n = 1; n <= 4; ++n) {
        setText(glyphedId::windowCount1 + n - 1, present[n] ? std::to_string(windows[n]) : "－");
    }
    // Outer figures and windows share the record's limit of contours, so this is what the outer
    // ones leave for windows.
    setText(glyphedId::windowLimit, std::to_string(shapeRecordMaxContours - outer));
}

// The hint under the grid says what its mode does.
HintMode hintMode() {
    GridMode mode = grid().mode();
    return mode == GridMode::Move  ? HintMode::Move
           : mode == GridMode::Add ? HintMode::Add
                                   : HintMode::Delete;
}

// Brings the texts and buttons in step with the book without giving the grid its shape again.
// save() calls it alone when the records on the screen stay as they are.
void refreshTexts() {
    const EditShape& shape = book().shape();
    setText(glyphedId::pointCount, std::to_string(shape.pointCount()));
    MainWindowTexts texts = mainWindowTexts(book(), hintMode());
    setModelText(glyphedId::recordNumber, texts.recordNumber);
    setModelText(glyphedId::recordTotal, texts.recordTotal);
    setModelText(glyphedId::unsavedMark, texts.mark);
    setModelText(glyphedId::hintText, texts.hint);
    std::string notice = programTextOfUtf8(texts.gridNotice);
    // The grid is repainted only for a changed notice, because this also runs when nothing else on
    // the grid is new.
    if (notice != grid().notice()) {
        grid().setNotice(notice);
        InvalidateRect(mainWindow.grid, nullptr, FALSE);
    }
    EnableWindow(item(glyphedId::undo), book().canUndo());
    EnableWindow(item(glyphedId::redo), book().canRedo());
    refreshFigureCounts(shape);
}

void refresh() {
    const EditShape& shape = book().shape();
    // False leaves the grid's range as it is during an edit; showChosen passes true when another
    // record comes up.
    grid().setShape(shape, false);
    InvalidateRect(mainWindow.grid, nullptr, FALSE);
    refreshTexts();
    // The preview's scale changes in steps of 10 units of reach, not with
    // every point moved.
    int64_t reach = (std::max<int64_t>(shape.extent(), 50) + 9) / 10 * 10;
    // An extent of 73 gives a reach of 80, one of 80 stays 80, and anything below 50 counts as 50.
    // The sum is done in 64 bits and capped, so a huge extent cannot overflow the int. Open lines
    // are left out for the preview but stay on the grid.
    setPreviewShape(completeFigures(shape).toRecord(),
                    static_cast<int>(std::min<int64_t>(reach, INT32_MAX)));
}

// The chosen record on the grid, afresh: its reach sets the grid's range.
void showChosen() {
    // Sets the range first; refresh then passes the same shape again with false, which keeps that
    // range, and updates the texts and the preview.
    grid().setShape(book().shape(), true);
    refresh();
}

void showOutcome(const EditOutcome& outcome) {
    // A message that comes with a change is not shown, and a refusal without a message passes in
    // silence.
    if (!outcome.changed && !outcome.message.empty()) {
        showModelMessage(outcome.message);
    }
}

// The scroll bars show where the grid is and how far it goes.
void refreshBars() {
    POINT limit = gridScrollLimit(mainWindow.grid);
    POINT at = gridScroll(mainWindow.grid);
    // The range is set without redrawing and the position with it, so each bar is drawn once.
    SetScrollRange(mainWindow.horizontalBar, SB_CTL, 0, limit.x, FALSE);
    SetScrollPos(mainWindow.horizontalBar, SB_CTL, at.x, TRUE);
    SetScrollRange(mainWindow.verticalBar, SB_CTL, 0, limit.y, FALSE);
    SetScrollPos(mainWindow.verticalBar, SB_CTL, at.y, TRUE);
}

SIZE gridWindowSize() {
    RECT client{};
    GetClientRect(mainWindow.grid, &client);
    return SIZE{client.right, client.bottom};
}

// The grid point under `keep` (a pixel of the grid's window) stays where it
// is on the screen.
void setZoom(int factor, POINT keep) {
    // The point under `keep` must be found before the zoom changes, as its pixel is worked out
    // again afterwards. If it then lies at pixel (300, 200) and `keep` is (100, 50), the grid is
    // scrolled to (200, 150), which puts it back under the same spot.
    POINT scroll = gridScroll(mainWindow.grid);
    GridPoint kept = grid().gridPointAt(
        PixelPoint{static_cast<double>(scroll.x + keep.x), static_cast<double>(scroll.y + keep.y)});
    const RECT& area = mainWindow.gridArea;
    grid().setZoom(factor, area.right - area.left);
    layoutGridArea(factor);
    PixelPoint moved = grid().pixelOf(kept);
    setGridScroll(mainWindow.grid,
                  POINT{static_cast<LONG>(moved.x) - keep.x, static_cast<LONG>(moved.y) - keep.y});
    InvalidateRect(mainWindow.grid, nullptr, FALSE);
    refreshBars();
    // Wheel and keys change the zoom too, so the list is made to follow. CB_SETCURSEL sends no
    // CBN_SELCHANGE, so this does not lead back into setZoom.
    for (int i = 0; i < 4; ++i) {
        if (zoomFactors[i] == factor) {
            SendMessageA(item(glyphedId::zoom), CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        }
    }
}

POINT gridCentre() {
    SIZE size = gridWindowSize();
    return POINT{size.cx / 2, size.cy / 2};
}

// Only the sign of `steps` counts: two notches at once still go one factor on. 4 becomes 8 and 8
// stays, 2 becomes 1 and 1 stays. Zero would zoom out, so callers must not pass it.
void zoomBy(int steps, POINT keep) {
    int factor = grid().zoom();
    factor = steps > 0 ? std::min(factor * 2, 8) : std::max(factor / 2, 1);
    setZoom(factor, keep);
}

void scrollBy(int dx, int dy) {
    POINT at = gridScroll(mainWindow.grid);
    setGridScroll(mainWindow.grid, POINT{at.x + dx, at.y + dy});
    // The bars read the position back from the grid, so they show where it stands rather than what
    // was asked for.
    refreshBars();
}

// A scroll bar's gesture: lines and pages of the grid, or the thumb's place.
void scrollGesture(HWND bar, int code, int position) {
    bool horizontal = bar == mainWindow.horizontalBar;
    SIZE size = gridWindowSize();
    int page = horizontal ? size.cx : size.cy;
    POINT limit = gridScrollLimit(mainWindow.grid);
    POINT at = gridScroll(mainWindow.grid);
    int current = horizontal ? at.x : at.y;
    int end = horizontal ? limit.x : limit.y;
    int target = current;
    switch (code) {
    // The horizontal codes have the same values as their vertical counterparts (SB_LINELEFT and
    // SB_LINEUP are both 0), so one switch serves both bars.
    case SB_LINELEFT:
        target = current - arrowScroll;
        break;
    case SB_LINERIGHT:
        target = current + arrowScroll;
        break;
    case SB_PAGELEFT:
        target = current - page;
        break;
    case SB_PAGERIGHT:
        target = current + page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        target = position;
        break;
    case SB_LEFT:
        target = 0;
        break;
    case SB_RIGHT:
        target = end;
        break;
    // Other codes, such as SB_ENDSCROLL at the end of a gesture, move nothing.
    default:
        return;
    }
    // The target is a place while scrollBy takes a distance: from 100 with a page of 300 the
    // target is 400 and the step 300. The other direction gets 0.
    scrollBy(horizontal ? target - current : 0, horizontal ? 0 : target - current);
}

// The wheel over the grid: with Ctrl it zooms about the mouse, without it
// scrolls a zoomed grid.
void wheel(WPARAM wParam, LPARAM lParam) {
    // The wheel message gives the mouse in screen coordinates. They are negative on a monitor left
    // of or above the main one, and the casts to int16_t keep that sign.
    POINT at{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    ScreenToClient(mainWindow.grid, &at);
    SIZE size = gridWindowSize();
    // The message can arrive while the mouse is over another part of the window; the wheel then
    // does nothing.
    if (at.x < 0 || at.y < 0 || at.x >= size.cx || at.y >= size.cy) {
        return;
    }
    int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    if (LOWORD(wParam) & MK_CONTROL) {
        // A fine wheel may send less than a notch of 120. The division then gives 0, which zoomBy
        // would take as zooming out.
        if (delta / WHEEL_DELTA != 0) {
            zoomBy(delta / WHEEL_DELTA, at);
        }
        return;
    }
    // A positive delta, the wheel turned away from the user, scrolls up: 120 gives -60 pixels.
    // Multiplying before dividing lets part of a notch count, so 40 gives -20.
    scrollBy(0, -delta * wheelScroll / WHEEL_DELTA);
}

// `addNumber` is the outer figure that new points go to, 1 to 4; the other modes pass 0. The hint
// is read after the mode is set, because hintMode asks the grid.
void chooseMode(GridMode mode, int addNumber) {
    grid().setMode(mode, addNumber);
    InvalidateRect(mainWindow.grid, nullptr, FALSE);
    setModelText(glyphedId::hintText, mainWindowTexts(book(), hintMode()).hint);
    // The add buttons draw their own checked state, so choosing one does not clear the other two
    // mode buttons; that is done here.
    if (mode == GridMode::Add) {
        CheckDlgButton(mainWindow.window, glyphedId::move, BST_UNCHECKED);
        CheckDlgButton(mainWindow.window, glyphedId::deletePoints, BST_UNCHECKED);
    }
    // drawItem takes the checked look from the grid's mode, so all four are redrawn: the one left
    // as well as the one chosen.
    for (int n = 1; n <= 4; ++n) {
        InvalidateRect(item(glyphedId::add1 + n - 1), nullptr, FALSE);
    }
}

void applyRequest(const GridRequest& request) {
    // The grid only asks for a change. It is made here inside the book's edit, and refresh then
    // hands the book's shape back to the grid.
    EditOutcome outcome = book().edit([&request](EditShape& shape) {
        switch (request.kind) {
        case GridRequest::MovePoint:
            return movePoint(shape, request.number, request.at);
        case GridRequest::AddPoint:
            return addPointAfter(shape, request.outerNumber, request.number, request.at);
        case GridRequest::StartLine:
            return startLine(shape, request.outerNumber, request.at);
        case GridRequest::DeletePoint:
            return deletePoint(shape, request.number);
        case GridRequest::DeleteFigure:
            return deleteFigure(shape, request.number);
        }
        return EditOutcome{};
    });
    if (outcome.changed) {
        // Keeps the point just worked on selected. A point added after number 5 becomes number 6,
        // a moved one keeps its number, and a new line's point is the last of the shape. After a
        // deletion 0 is passed, as no point is left to name.
        int selected = request.kind == GridRequest::AddPoint    ? request.number + 1
                       : request.kind == GridRequest::MovePoint ? request.number
                       : request.kind == GridRequest::StartLine ? book().shape().pointCount()
                                                                : 0;
        grid().selectPoint(selected);
    }
    // Runs for a refused edit as well, so the grid shows the book's shape again before the message
    // comes up.
    refresh();
    showOutcome(outcome);
}

void chooseRecord(int index) {
    book().choose(index);
    showChosen();
}

// A full list, or a shape that cannot be registered, is said before a name
// is typed.
void registerShape() {
    if (std::string refusal = book().registerRefusal(); !refusal.empty()) {
        showModelMessage(refusal);
        return;
    }
    // The lambda carries the typed name to the book as UTF-8 and the book's message back in the
    // program's own text. List and grid are renewed only when the dialog returns true.
    if (runRegistration(mainWindow.window, [](const std::string& utf8Name) {
            return programTextOfUtf8(book().registerShape(utf8Name).message);
        })) {
        refreshList();
        showChosen();
    }
}

void shapeFromFont() {
    if (std::string refusal = book().appendRefusal(); !refusal.empty()) {
        showModelMessage(refusal);
        return;
    }
    // Here the dialog supplies the shape as well as the name, and both go into a new record;
    // registerShape takes the shape the book is holding.
    if (runShapeFromFont(mainWindow.window,
                         [](const std::string& utf8Name, const EditShape& shape) {
                             return programTextOfUtf8(book().appendRecord(utf8Name, shape).message);
                         })) {
        refreshList();
        showChosen();
    }
}

// A blank shape in no record until it is registered; its first click
// starts outer figure 1.
void startNewShape() {
    // Comes before chooseMode, whose hint is worked out from the book and should already speak of
    // the blank shape.
    book().startNewShape();
    chooseMode(GridMode::Add, 1);
    refreshList();
    showChosen();
}

void deleteRecord() {
    // A negative index means that the shape on the grid belongs to no record, so there is nothing
    // to delete.
    if (book().chosen() < 0) {
        return;
    }
    // With a single record no question is asked and the book's message is shown. The list and the
    // grid are not renewed on this path, which counts on the book refusing the deletion.
    if (book().count() == 1) {
        showOutcome(book().deleteChosen());
        return;
    }
    if (confirmDeletion(mainWindow.window, shownName(book().record(book().chosen())))) {
        showOutcome(book().deleteChosen());
        refreshList();
        showChosen();
    }
}

// What the file held that the user should know, in a message box; nothing
// when all is well.
void showStartNotice() {
    if (std::string notice = book().startNotice(); !notice.empty()) {
        showModelMessage(notice);
    }
}

void reload() {
    // List and grid take their content from the book, so it is loaded first. The notice comes
    // last, over a window that is already up to date.
    book().load();
    refreshList();
    showChosen();
    showStartNotice();
}

// The questions before a save, in the order that spares the user one: a
// file changed by another program first (its records read afresh leave
// nothing to save), then the records the save leaves out.
void save() {
    SavePlan plan = book().planSave();
    // Collects what the user agrees to and goes to the book with the save. A plan that carries a
    // refusal skips both questions, and the outcome of the save is shown instead.
    SaveConsent consent;
    if (plan.refusal.empty() && plan.changedOnDisk) {
        switch (askEditorChoice(mainWindow.window, editorText::changedOnDiskQuestion)) {
        case EditorAnswer::Yes:
            // Yes takes the file's records in place of those held here and gives up this save. No
            // goes on and overwrites the file; Cancel leaves both as they are.
            reload();
            return;
        case EditorAnswer::No:
            consent.overwrite = true;
            break;
        case EditorAnswer::Cancel:
            return;
        }
    }
    if (plan.refusal.empty() && plan.leavesRecordsOut()) {
        std::string question = programTextOfUtf8(plan.leaveOutQuestion());
        if (!askEditorQuestion(mainWindow.window, question.c_str())) {
            return;
        }
        consent.leaveOut = true;
    }
    EditOutcome outcome = book().save(consent);
    // A full save alters no record on the screen, so the texts are enough and the grid keeps its
    // range.
    if (outcome.changed && !consent.leaveOut) {
        refreshTexts();
        return;
    }
    // A record that cannot be written is shown where it is; records left
    // out are gone from the list.
    refreshList();
    showChosen();
    showOutcome(outcome);
}

void undoOrRedo(bool undo) {
    // When the book has no step to take, the screen is left alone. Otherwise the list is rebuilt
    // too, since the step may alter its entries or the chosen record.
    if (undo ? book().undo() : book().redo()) {
        refreshList();
        showChosen();
    }
}

// A null pointer clears the text.
void showCursor(const GridPoint* at) {
    setText(glyphedId::cursorText,
            at != nullptr ? "X:" + std::to_string(at->x) + "  Y:" + std::to_string(at->y) : "");
}

// Receives buttons, lists and accelerator keys alike. Only the lists look at `code`: a key arrives
// with 1 instead of BN_CLICKED, so a test for a click would shut out the keys for undo, redo and
// zoom.
void command(int id, int code) {
    switch (id) {
    case glyphedId::shapeList:
        if (code == CBN_SELCHANGE) {
            chooseRecord(static_cast<int>(SendMessageA(item(id), CB_GETCURSEL, 0, 0)));
        }
        return;
    case glyphedId::zoom:
        if (code == CBN_SELCHANGE) {
            auto index = static_cast<int>(SendMessageA(item(id), CB_GETCURSEL, 0, 0));
            // CB_GETCURSEL gives -1 when nothing is selected; the clamp makes that the first
            // factor instead of reading before the array.
            setZoom(zoomFactors[std::clamp(index, 0, 3)], gridCentre());
        }
        return;
    case glyphedId::add1:
    case glyphedId::add1 + 1:
    case glyphedId::add1 + 2:
    case glyphedId::add1 + 3:
        // The four ids follow one another, so add1 + 2 stands for figure 3.
        chooseMode(GridMode::Add, id - glyphedId::add1 + 1);
        return;
    case glyphedId::move:
        chooseMode(GridMode::Move, 0);
        return;
    case glyphedId::deletePoints:
        chooseMode(GridMode::Delete, 0);
        return;
    case glyphedId::snap:
        grid().setSnap(IsDlgButtonChecked(mainWindow.window, id) == BST_CHECKED);
        return;
    case glyphedId::numbers:
        grid().setShowNumbers(IsDlgButtonChecked(mainWindow.window, id) == BST_CHECKED);
        InvalidateRect(mainWindow.grid, nullptr, FALSE);
        return;
    case glyphedId::registerShape:
        registerShape();
        return;
    case glyphedId::deleteRecord:
        deleteRecord();
        return;
    case glyphedId::help:
        showHelp(mainWindow.window, book().shape().pointCount());
        return;
    case glyphedId::save:
        save();
        return;
    case glyphedId::cancel:
        // Takes the same way as the window's own close box, so that mayClose can ask about unsaved
        // work.
        SendMessageA(mainWindow.window, WM_CLOSE, 0, 0);
        return;
    case glyphedId::fromFont:
        shapeFromFont();
        return;
    case glyphedId::newShape:
        startNewShape();
        return;
    case glyphedId::undo:
        undoOrRedo(true);
        return;
    case glyphedId::redo:
        undoOrRedo(false);
        return;
    case glyphedId::zoomIn:
    case glyphedId::zoomOut:
        zoomBy(id == glyphedId::zoomIn ? 1 : -1, gridCentre());
        return;
    default:
        return;
    }
}

// The mode buttons "追加（１）" to "追加（４）", checked while their mode is.
bool drawItem(const DRAWITEMSTRUCT& drawn) {
    int n = addButtonNumber(drawn, glyphedId::add1);
    // 0 means that the item is none of the add buttons; the window then answers WM_DRAWITEM with
    // FALSE.
    if (n == 0) {
        return false;
    }
    bool checked = grid().mode() == GridMode::Add && grid().addNumber() == n;
    drawAddButton(drawn, n, checked);
    return true;
}

// The mark of a record that cannot be edited or is unsaved in red, the
// credit in grey.
LRESULT staticColours(HWND window, HDC dc, HWND control) {
    // The default handling comes first: it yields the brush to return and sets the context's
    // colours, which would replace a text colour chosen before it.
    LRESULT brush = DefWindowProcA(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                   reinterpret_cast<LPARAM>(control));
    if (control == item(glyphedId::unsavedMark)) {
        SetTextColor(dc, RGB(255, 0, 0));
    } else if (control == item(glyphedId::credit)) {
        SetTextColor(dc, RGB(96, 96, 96));
    }
    return brush;
}

void paint(HWND window) {
    PAINTSTRUCT paintStruct;
    HDC dc = BeginPaint(window, &paintStruct);
    RECT client{};
    GetClientRect(window, &client);
    // WM_ERASEBKGND is answered without drawing, so the ground is filled here, before the star
    // goes on it.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    drawStar(dc, twipsRect(8895, glyphedLowerTextsTop, 240, glyphedLowerTextsHeight));
    EndPaint(window, &paintStruct);
}

// Work that would be lost is asked about first.
bool mayClose(HWND window) {
    std::string question = programTextOfUtf8(book().closeQuestion());
    // An empty question means that nothing would be lost, and the window closes without asking.
    return question.empty() || askEditorQuestion(window, question.c_str());
}

LRESULT CALLBACK glyphedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // The handle and the book must be in place before the controls are built and filled, since
        // the calls after them go through item() and book(). The book comes from
        // createGlyphedWindow as the creation parameter.
        mainWindow = GlyphedWindow{};
        mainWindow.window = window;
        mainWindow.book = static_cast<RecordBook*>(create->lpCreateParams);
        buildGlyphedWindow(window);
        chooseMode(GridMode::Move, 0);
        refreshList();
        showChosen();
        return 0;
    }
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_DRAWITEM:
        return drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_CTLCOLORSTATIC:
        return staticColours(window, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case gridRequestMessage:
        // `lParam` points to the sender's own request, so the message has to be sent and not
        // posted: the request must still exist while it is handled here.
        applyRequest(*reinterpret_cast<const GridRequest*>(lParam));
        return 0;
    case glyphedStartNoticeMessage:
        showStartNotice();
        return 0;
    case gridCursorMessage:
        // With `wParam` 0 there is no grid point, and `lParam` is not looked at.
        showCursor(wParam ? reinterpret_cast<const GridPoint*>(lParam) : nullptr);
        return 0;
    case WM_MOUSEWHEEL:
        wheel(wParam, lParam);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // `lParam` is the bar's handle, by which scrollGesture tells the directions apart, so both
        // messages can share this branch.
        scrollGesture(reinterpret_cast<HWND>(lParam), LOWORD(wParam),
                      static_cast<int16_t>(HIWORD(wParam)));
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_CLOSE:
        if (mayClose(window)) {
            DestroyWindow(window);
        }
        return 0;
    case WM_DESTROY:
        // The handle is cleared because the window is going away; PostQuitMessage then ends the
        // message loop.
        mainWindow.window = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// Has neither a sizing border nor a maximize box, so the user cannot change the size. The same
// style goes into the size calculation and the creation, which keeps the client area as large as
// intended.
constexpr DWORD glyphedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

} // namespace

void registerGlyphedClass(HINSTANCE instance) {
    registerWindowClass(instance, glyphedClassName, glyphedWindowProc);
}

// The window keeps only the address of `book`, which must outlive it. WM_CREATE runs within
// CreateWindowExA, so the list and the grid are already filled when this returns.
HWND createGlyphedWindow(HINSTANCE instance, RecordBook& book) {
    SIZE size = windowSizeForTwips(glyphedStyle, 9360 + glyphedPanelWidth, 6315,
                                   SIZE{0, glyphedClientHeight});
    POINT at = centredOver(nullptr, size);
    return CreateWindowExA(0, glyphedClassName, fileCaption().c_str(), glyphedStyle, at.x, at.y,
                           size.cx, size.cy, nullptr, nullptr, instance, &book);
}

HACCEL glyphedAccelerators() {
    // The plus key is listed with and without Shift, since some keyboards need Shift for the sign,
    // and the number pad's keys have codes of their own. The table is made at the first call, and
    // later calls return the same handle.
    static ACCEL keys[] = {
        {FVIRTKEY | FCONTROL, 'Z', glyphedId::undo},
        {FVIRTKEY | FCONTROL, 'Y', glyphedId::redo},
        {FVIRTKEY | FCONTROL, VK_OEM_PLUS, glyphedId::zoomIn},
        {FVIRTKEY | FCONTROL | FSHIFT, VK_OEM_PLUS, glyphedId::zoomIn},
        {FVIRTKEY | FCONTROL, VK_ADD, glyphedId::zoomIn},
        {FVIRTKEY | FCONTROL, VK_OEM_MINUS, glyphedId::zoomOut},
        {FVIRTKEY | FCONTROL, VK_SUBTRACT, glyphedId::zoomOut},
    };
    static HACCEL table = CreateAcceleratorTableA(keys, sizeof keys / sizeof keys[0]);
    return table;
}
