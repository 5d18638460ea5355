/*
 * Builds the editor's main window and connects its controls with the RecordBook, which holds the
 * records, the chosen shape, the undo steps and the unsaved state. The grid changes nothing in the
 * book itself: it sends requests, applyRequest carries them out on the book, and refresh shows the
 * result. Actions that can change the list of records call refreshList and then showChosen.
 * Dialogs are given functions that call the book, so that a refusal can be shown while they are
 * still open.
 */
#include "editor/glyphed.h"

#include "editor/editor_look.h"
#include "editor/glypheda.h"
#include "editor/glyphedd.h"
#include "editor/glyphedf.h"
#include "editor/glyphedh.h"
#include "editor/shape_preview.h"
#include "editor/twips.h"
#include "platform/profile/profile_path.h"
#include "platform/text/cp932.h"
#include "viewer/settings/settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

namespace {

// The original window: 9360 x 6315 twips outside, 9270 twips wide inside.
constexpr int originalWidth = 9270;
constexpr int panelWidth = 3000;
constexpr int gridSide = 5640;
// The zoom list has its entries in this order, so an entry's index is also an index here. The
// wheel handler's limits, 1 and 8, are the ends of this row and must change with it.
const int zoomFactors[] = {1, 2, 4, 8};

QLabel* textAt(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    placeAtTwips(label, left, top);
    return label;
}

// An empty label of fixed size, filled later with setText. Plain text keeps QLabel from taking a
// text for markup.
QLabel* textIn(QWidget* parent, int left, int top, int width, int height,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(parent);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    placeInTwips(label, left, top, width, height);
    return label;
}

QPushButton* buttonAt(QWidget* parent, const char* text, const char* name, int left, int top,
                      int width, int height) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    placeInTwips(button, left, top, width, height);
    return button;
}

// Names are stored as CP932 bytes and must become UTF-8 before Qt can read them.
QString shownName(const StoredRecord& record) {
    return QString::fromStdString(cp932ToUtf8(record.name()));
}

// The figures of the shape that form a face: what the preview can show of
// a shape while a line is still being drawn.
EditShape completeFigures(const EditShape& shape) {
    // The order is kept, so a closed window still follows its outer figure.
    EditShape complete{shape.h0, {}};
    for (int f = 0; f < static_cast<int>(shape.figures.size()); ++f) {
        if (!shape.isOpen(f)) {
            complete.figures.push_back(shape.figures[f]);
        }
    }
    return complete;
}

// The caption names the file the records come from, the home folder as "~".
QString fileCaption() {
    profile::ProfilePath path;
    // If the path cannot be resolved, the bare file name is shown.
    QString file = profile::resolveProfilePath(iniFileName, path) ? QString::fromUtf8(path.text)
                                                                  : QString(iniFileName);
    // The added slash keeps "/home/ab" from matching "/home/abc/x.ini", and the size test leaves
    // out a home of "/". For home "/home/ab" the file "/home/ab/x.ini" becomes "~/x.ini".
    QString home = QDir::homePath();
    if (home.size() > 1 && file.startsWith(home + "/")) {
        file = "~" + file.mid(home.size());
    }
    return "GLYPHED:文字座標の設定 (" + file + ")";
}

// Indexed by the hint number in buildModeFrame: 0 for moving, 1 for adding, 2 for deleting.
const char* const modeHints[] = {
    "ドラッグで移動　矢印キーで微調整",
    "クリック：新規の線　ドラッグ：追加",
    "クリック：削除　Shift+クリック：図形ごと",
};

} // namespace

// The widgets of both areas must exist before the first refresh, which writes to the labels, the
// undo buttons and the preview.
GLYPHED::GLYPHED(RecordBook& book) : book_(book) {
    setWindowTitle("文字座標の設定");
    sizeWindowInTwips(this, 9360 + panelWidth, 6315);
    buildOriginalArea();
    buildExtraPanel();
    setWindowTitle(fileCaption());
    refreshList();
    showChosen();
}

void GLYPHED::buildOriginalArea() {
    gridArea_ = new QScrollArea(this);
    gridArea_->setFrameShape(QFrame::NoFrame);
    gridArea_->setAlignment(Qt::AlignCenter);
    placeInTwips(gridArea_, 0, 75, gridSide, gridSide);
    grid_ = new GridView;
    grid_->setObjectName("grid");
    grid_->setZoom(1, gridArea_->width());
    // The scroll area takes ownership of the grid, which was created without a parent.
    gridArea_->setWidget(grid_);
    grid_->onRequest = [this](const GridRequest& request) { applyRequest(request); };
    grid_->onCursor = [this](std::optional<GridPoint> at) { showCursor(at); };
    grid_->onZoomWheel = [this](int steps, QPointF at) {
        int factor = grid_->zoom();
        // Only the sign of `steps` counts: each call doubles or halves the factor once, and at 8
        // or 1 it stays there.
        factor = steps > 0 ? std::min(factor * 2, 8) : std::max(factor / 2, 1);
        setZoom(factor, at);
    };

    recordNumber_ = textIn(this, 5895, 90, 345, 270, Qt::AlignRight | Qt::AlignVCenter);
    recordTotal_ = textIn(this, 6255, 90, 900, 270);
    unsavedMark_ = textIn(this, 7560, 90, 1500, 270);
    unsavedMark_->setStyleSheet("color: red;");

    shapeList_ = new QComboBox(this);
    shapeList_->setObjectName("shapeList");
    placeInTwips(shapeList_, 5985, 480, 1485, 390);
    // `activated` comes only from the user's choice, not from setCurrentIndex, so refreshList and
    // save can set the index without choosing the record again.
    connect(shapeList_, &QComboBox::activated, this, [this](int index) { chooseRecord(index); });

    textIn(this, 5985, 1020, 825, 270)->setText("ﾎﾟｲﾝﾄ数");
    auto* countBox = new QFrame(this);
    countBox->setFrameShape(QFrame::Box);
    placeInTwips(countBox, 6840, 975, 600, 375);
    pointCount_ = textIn(this, 6975, 1020, 420, 270);
    pointCount_->setObjectName("pointCount");

    cursorText_ = textIn(this, 75, 5745, 1500, 240);
    hintText_ = textIn(this, 1650, 5745, 3990, 240);
    auto* credit = textIn(this, 5805, 5745, 3000, 240);
    credit->setText("© GLYPHIX 開発者　GLYPHED");
    credit->setStyleSheet("color: #606060;");
    for (QLabel* small : {cursorText_, hintText_, credit}) {
        small->setFont(editorFont(8));
    }
    auto* icon = new QLabel(this);
    placeInTwips(icon, 8895, 5745, 240, 240);
    icon->setPixmap(editorIcon().pixmap(icon->size()));

    // Must come after the grid and the hint label are made: checking the first mode at its end
    // already uses both.
    buildModeFrame();
    buildRecordFrame();
    buildFigureFrame();

    connect(buttonAt(this, "ヘルプ", "help", 5805, 4230, 3390, 570), &QPushButton::clicked, this,
            [this] { showHelp(); });
    connect(buttonAt(this, "設定の保存", "save", 5805, 5040, 1740, 615), &QPushButton::clicked,
            this, [this] { save(); });
    // Goes through closeEvent, so unsaved changes are asked about here too.
    connect(buttonAt(this, "ｷｬﾝｾﾙ", "cancel", 7605, 5040, 1515, 615), &QPushButton::clicked, this,
            [this] { close(); });
}

void GLYPHED::buildModeFrame() {
    auto* frame = new QGroupBox("ﾎﾟｲﾝﾄの変更", this);
    placeInTwips(frame, 5850, 1530, 1740, 2565);
    // Each option button sets the grid's mode and the hint under the grid.
    auto option = [this, frame](const char* text, const char* name, int left, int top, int width,
                                GridMode mode, int addNumber) {
        auto* button = new QRadioButton(text, frame);
        button->setObjectName(name);
        placeInTwips(button, left, top, width, 285);
        int hint = mode == GridMode::Move ? 0 : mode == GridMode::Add ? 1 : 2;
        connect(button, &QRadioButton::toggled, this, [this, mode, addNumber, hint](bool on) {
            // The button that loses the check sends the signal as well, with false; acting on it
            // could put the old mode back.
            if (on) {
                grid_->setMode(mode, addNumber);
                setHint(modeHints[hint]);
            }
        });
        return button;
    };
    const char* addNames[] = {"追加（１）", "追加（２）", "追加（３）", "追加（４）"};
    const char* addObjects[] = {"add1", "add2", "add3", "add4"};
    for (int n = 1; n <= 4; ++n) {
        paintAddButton(option(addNames[n - 1], addObjects[n - 1], 105, 420 + 315 * (n - 1), 1530,
                              GridMode::Add, n),
                       n);
    }
    QRadioButton* move = option("変更", "move", 375, 1800, 1200, GridMode::Move, 0);
    option("削除", "deletePoints", 375, 2175, 1200, GridMode::Delete, 0);
    // Checked after its signal is connected, so this call itself sets the grid's mode and the
    // first hint.
    move->setChecked(true); // the basic mode
}

void GLYPHED::buildRecordFrame() {
    auto* frame = new QGroupBox("モード", this);
    placeInTwips(frame, 7575, 375, 1620, 855);
    connect(buttonAt(frame, "登録", "register", 75, 315, 690, 450), &QPushButton::clicked, this,
            [this] { registerShape(); });
    connect(buttonAt(frame, "削除", "deleteRecord", 825, 315, 735, 450), &QPushButton::clicked,
            this, [this] { deleteRecord(); });
}

// The figures of the shape: "数" the outer figures, "１：" to "４：" the
// windows in each ("－" where it is absent), "制限数" how many windows the
// shape may have at most (13 less the outer figures).
void GLYPHED::buildFigureFrame() {
    auto* frame = new QGroupBox("独立図形", this);
    placeInTwips(frame, 7875, 1350, 1290, 2760);
    textAt(frame, "数", 150, 360);
    outerCount_ = textIn(frame, 720, 330, 420, 300, Qt::AlignRight | Qt::AlignVCenter);
    const char* numbers[] = {"１：", "２：", "３：", "４："};
    for (int n = 1; n <= 4; ++n) {
        textAt(frame, numbers[n - 1], 150, 780 + 390 * (n - 1));
        windowCounts_[n] =
            textIn(frame, 720, 750 + 390 * (n - 1), 420, 300, Qt::AlignRight | Qt::AlignVCenter);
    }
    textAt(frame, "制限数", 150, 2340);
    windowLimit_ = textIn(frame, 720, 2310, 420, 300, Qt::AlignRight | Qt::AlignVCenter);
    // The array is indexed by outer number, 1 to 4, so place 0 holds no label.
    windowCounts_[0] = nullptr;
}

void GLYPHED::buildExtraPanel() {
    const int left = originalWidth + 60;
    auto* previewFrame = new QGroupBox("プレビュー", this);
    placeInTwips(previewFrame, left, 75, panelWidth - 120, 2760);
    preview_ = new ShapePreview(twipsToPixels(2340, this), previewFrame);
    preview_->setObjectName("preview");
    placeAtTwips(preview_, 270, 300);

    auto* viewFrame = new QGroupBox("表示", this);
    placeInTwips(viewFrame, left, 2895, panelWidth - 120, 1275);
    textAt(viewFrame, "拡大", 150, 330);
    zoomList_ = new QComboBox(viewFrame);
    zoomList_->setObjectName("zoom");
    for (int factor : zoomFactors) {
        zoomList_->addItem(QString("×%1").arg(factor));
    }
    placeInTwips(zoomList_, 900, 270, 1200, 360);
    connect(zoomList_, &QComboBox::activated, this, [this](int index) {
        // The point held still is the middle of the whole grid, not of the part in view.
        setZoom(zoomFactors[index], QPointF(grid_->width() / 2.0, grid_->height() / 2.0));
    });
    auto* snap = new QCheckBox("グリッドに合わせる", viewFrame);
    snap->setObjectName("snap");
    placeInTwips(snap, 150, 660, 2500, 300);
    connect(snap, &QCheckBox::toggled, this, [this](bool on) { grid_->setSnap(on); });
    auto* numbers = new QCheckBox("ポイント番号", viewFrame);
    numbers->setObjectName("numbers");
    // Checked before the signal is connected, so the grid is not told: its own starting state has
    // to agree with this box.
    numbers->setChecked(true);
    placeInTwips(numbers, 150, 945, 2500, 300);
    connect(numbers, &QCheckBox::toggled, this, [this](bool on) { grid_->setShowNumbers(on); });

    connect(buttonAt(this, "フォントから作成", "fromFont", left, 4230, panelWidth - 120, 570),
            &QPushButton::clicked, this, [this] { shapeFromFont(); });

    QPushButton* undoButton = buttonAt(this, "元に戻す", "undo", left, 5040, 1380, 615);
    connect(undoButton, &QPushButton::clicked, this, [this] { undo(); });
    QPushButton* redoButton = buttonAt(this, "やり直し", "redo", left + 1500, 5040, 1380, 615);
    connect(redoButton, &QPushButton::clicked, this, [this] { redo(); });
    undoButton_ = undoButton;
    redoButton_ = redoButton;
    auto shortcut = [this](QKeySequence keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::Undo, [this] { undo(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { redo(); });
    // The zoom keys use the wheel's handler with a single step, and so share its limits.
    shortcut(QKeySequence::ZoomIn, [this] { grid_->onZoomWheel(1, grid_->rect().center()); });
    shortcut(QKeySequence::ZoomOut, [this] { grid_->onZoomWheel(-1, grid_->rect().center()); });
}

void GLYPHED::refreshList() {
    shapeList_->clear();
    for (int index = 0; index < book_.count(); ++index) {
        shapeList_->addItem(shownName(book_.record(index)));
    }
    // Set last, because clearing and filling the list moves the current index. With no record
    // chosen the index is negative and the box shows no entry.
    shapeList_->setCurrentIndex(book_.chosen());
}

void GLYPHED::refreshTexts() {
    const EditShape& shape = book_.shape();
    pointCount_->setText(QString::number(shape.pointCount()));
    // The book counts records from 0, the window from 1; without a chosen record the number stays
    // blank.
    recordNumber_->setText(book_.chosen() >= 0 ? QString::number(book_.chosen() + 1) : "");
    recordTotal_->setText(QString("/ %1").arg(book_.count()));
    // A record that cannot be edited is marked as such even when there are unsaved changes; the
    // second mark appears only if the first is empty.
    QString mark = !book_.chosenEditable() ? "形式外の記録" : "";
    if (mark.isEmpty() && book_.hasUnsavedChanges()) {
        mark = "未保存";
    }
    unsavedMark_->setText(mark);
    undoButton_->setEnabled(book_.canUndo());
    redoButton_->setEnabled(book_.canRedo());

    int outer = 0;
    // Both arrays are indexed by outer number, so the numbers in a shape must stay within 0 to 4.
    // A window for which ownerOf gives 0 is not counted.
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
    outerCount_->setText(QString::number(outer));
    for (int n = 1; n <= 4; ++n) {
        // An outer figure without windows shows 0, an absent one the dash.
        windowCounts_[n]->setText(present[n] ? QString::number(windows[n]) : "－");
    }
    // With two outer figures the limit shown is 11.
    windowLimit_->setText(QString::number(shapeRecordMaxContours - outer));
}

// The chosen record on the grid, afresh: its reach sets the grid's range.
void GLYPHED::showChosen() {
    grid_->setShape(book_.shape(), true);
    refresh();
}

// For changes within the chosen record. It passes false where showChosen passes true, so the
// grid's range is not set anew while a point is being moved.
void GLYPHED::refresh() {
    const EditShape& shape = book_.shape();
    grid_->setShape(shape, false);
    refreshTexts();
    // The preview's scale changes in steps of 10 units of reach, not with
    // every point moved.
    int64_t reach = (std::max<int64_t>(shape.extent(), 50) + 9) / 10 * 10;
    // A reach of 63 is rounded up to 70, and anything up to 50 counts as 50. The cap keeps the
    // conversion to int within range. Figures still open are left out, as they form no face to
    // draw.
    preview_->setShape(completeFigures(shape).toRecord(),
                       static_cast<int>(std::min<int64_t>(reach, INT32_MAX)));
}

void GLYPHED::chooseRecord(int index) {
    book_.choose(index);
    showChosen();
}

void GLYPHED::setZoom(int factor, QPointF keep) {
    // The grid point under `keep` stays where it is on the screen.
    QPointF onScreen = keep - QPointF(gridArea_->horizontalScrollBar()->value(),
                                      gridArea_->verticalScrollBar()->value());
    // Read before the zoom changes, since afterwards the same pixel belongs to another grid point.
    GridPoint kept = grid_->gridPointAt(keep);
    grid_->setZoom(factor, gridArea_->width());
    // The new scroll position. A point at pixel 300 with the bar at 100 is seen at 200; if zooming
    // moves it to pixel 600, the bar must go to 400. Near an edge the bars stop at their range and
    // the point shifts after all.
    QPointF moved = grid_->pixelOf(kept) - onScreen;
    gridArea_->horizontalScrollBar()->setValue(static_cast<int>(moved.x()));
    gridArea_->verticalScrollBar()->setValue(static_cast<int>(moved.y()));
    // Brings the list into line when the zoom came from the wheel or the keys. Setting the index
    // does not send `activated`, so this does not call setZoom again.
    for (int i = 0; i < 4; ++i) {
        if (zoomFactors[i] == factor) {
            zoomList_->setCurrentIndex(i);
        }
    }
}

// The function given to the book alters the shape and reports whether it did. The grid is brought
// up to date from the book afterwards, whether the edit succeeded or was refused.
void GLYPHED::applyRequest(const GridRequest& request) {
    EditOutcome outcome = book_.edit([&request](EditShape& shape) {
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
        // Point numbers start at 1, and 0 selects none. A point added after number 3 becomes
        // number 4; a new line selects the last point of the shape, counted after the edit; a
        // deletion leaves nothing selected.
        int selected = request.kind == GridRequest::AddPoint    ? request.number + 1
                       : request.kind == GridRequest::MovePoint ? request.number
                       : request.kind == GridRequest::StartLine ? book_.shape().pointCount()
                                                                : 0;
        grid_->selectPoint(selected);
    }
    // Comes before the message, which waits for the user: the grid already shows the book's shape
    // behind it.
    refresh();
    showOutcome(outcome);
}

void GLYPHED::showOutcome(const EditOutcome& outcome) {
    // A refusal without a text passes silently.
    if (!outcome.changed && !outcome.message.empty()) {
        showEditorMessage(this, outcome.message);
    }
}

void GLYPHED::registerShape() {
    // For such a record no name is asked: the book is called with an empty one and its message
    // shown at once.
    if (!book_.chosenEditable()) {
        showEditorMessage(this, book_.registerShape("").message);
        return;
    }
    // The window may call this several times, once for each name tried. An empty message means the
    // name was taken, and the window then closes as accepted.
    GLYPHEDA window([this](const std::string& name) { return book_.registerShape(name).message; },
                    this);
    if (window.exec() == QDialog::Accepted) {
        refreshList();
        showChosen();
    }
}

void GLYPHED::shapeFromFont() {
    GLYPHEDF window(
        [this](const std::string& name, const EditShape& shape) {
            return book_.appendRecord(name, shape).message;
        },
        this);
    // The list is rebuilt because the book may now hold one more record; cancelling leaves
    // everything as it was.
    if (window.exec() == QDialog::Accepted) {
        refreshList();
        showChosen();
    }
}

void GLYPHED::deleteRecord() {
    if (book_.chosen() < 0) {
        return;
    }
    // With a single record no question is asked and the book's answer is shown directly. The list
    // is not rebuilt on this path.
    if (book_.count() == 1) {
        showOutcome(book_.deleteChosen());
        return;
    }
    // The name is read from the book before the deletion, while the chosen index still means this
    // record.
    GLYPHEDD window(shownName(book_.record(book_.chosen())), this);
    if (window.exec() == QDialog::Accepted) {
        showOutcome(book_.deleteChosen());
        refreshList();
        showChosen();
    }
}

void GLYPHED::save() {
    EditOutcome outcome = book_.save();
    // Here `changed` false means that the save did not succeed. The book's chosen record may then
    // be another than before, so list and grid are both set to it before the message appears.
    if (!outcome.changed) {
        // A record that cannot be written is shown where it is.
        shapeList_->setCurrentIndex(book_.chosen());
        showChosen();
        showOutcome(outcome);
        return;
    }
    // Saving alters no shape, so only the texts are renewed, among them the unsaved mark.
    refreshTexts();
    setHint("設定を保存しました");
}

void GLYPHED::undo() {
    // The shortcut can arrive with nothing to undo, so the book's answer decides. The list is
    // rebuilt because a step may concern records and names as well as points.
    if (book_.undo()) {
        refreshList();
        showChosen();
    }
}

void GLYPHED::redo() {
    if (book_.redo()) {
        refreshList();
        showChosen();
    }
}

void GLYPHED::showHelp() {
    GLYPHEDH help(book_.shape().pointCount(), this);
    help.exec();
}

void GLYPHED::showCursor(std::optional<GridPoint> at) {
    // Without a position the text is cleared.
    cursorText_->setText(at ? QString("X:%1  Y:%2").arg(at->x).arg(at->y) : "");
}

void GLYPHED::setHint(const QString& text) {
    // The text stays until the next call, so the notice after a save remains until another mode is
    // picked.
    hintText_->setText(text);
}

void GLYPHED::closeEvent(QCloseEvent* event) {
    // The question is asked only when something is unsaved; answering no keeps the window open.
    if (book_.hasUnsavedChanges() &&
        !askEditorQuestion(this, "変更が保存されていません。\n保存せずに終了しますか？")) {
        event->ignore();
        return;
    }
    event->accept();
}
