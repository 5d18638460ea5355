#include "editor/glyphed.h"

#include "editor/editor_look.h"
#include "editor/glypheda.h"
#include "editor/glyphedd.h"
#include "editor/glyphedf.h"
#include "editor/glyphedh.h"
#include "editor/model/editor_texts.h"
#include "editor/model/main_window_texts.h"
#include "editor/shape_preview.h"
#include "editor/twips.h"
#include "platform/text/cp932.h"

#include <QAbstractItemView>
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
#include <QTimer>

namespace {

// The original window: 9360 x 6315 twips outside, 9270 twips wide inside.
constexpr int originalWidth = 9270;
constexpr int panelWidth = 3000;
constexpr int gridSide = 5640;
// The texts along the lower edge stand below the grid with the margin the
// grid has above it; the window grows by what they need beyond its designed
// height.
constexpr int gridMargin = 75;
constexpr int lowerTextsTop = gridMargin + gridSide + 60;
constexpr int lowerTextsHeight = 240;
constexpr int clientHeight = lowerTextsTop + lowerTextsHeight + gridMargin;
const int zoomFactors[] = {1, 2, 4, 8};

QLabel* textAt(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    placeAtTwips(label, left, top);
    return label;
}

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

QString shownName(const StoredRecord& record) {
    return QString::fromStdString(cp932ToUtf8(record.name()));
}

// The figures of the shape that form a face: what the preview can show of
// a shape while a line is still being drawn.
EditShape completeFigures(const EditShape& shape) {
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
    QString file = QString::fromStdString(recordFilePath());
    QString home = QDir::homePath();
    if (home.size() > 1 && file.startsWith(home + "/")) {
        file = "~" + file.mid(home.size());
    }
    return "GLYPHED:文字座標の設定 (" + file + ")";
}

} // namespace

GLYPHED::GLYPHED(RecordBook& book) : book_(book) {
    setWindowTitle("文字座標の設定");
    sizeWindowInTwips(this, 9360 + panelWidth, 6315, QSize(0, clientHeight));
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
    placeInTwips(gridArea_, 0, gridMargin, gridSide, gridSide);
    grid_ = new GridView;
    grid_->setObjectName("grid");
    grid_->setZoom(1, gridArea_->width());
    gridArea_->setWidget(grid_);
    grid_->onRequest = [this](const GridRequest& request) { applyRequest(request); };
    grid_->onCursor = [this](std::optional<GridPoint> at) { showCursor(at); };
    grid_->onZoomWheel = [this](int steps, QPointF at) {
        int factor = grid_->zoom();
        factor = steps > 0 ? std::min(factor * 2, 8) : std::max(factor / 2, 1);
        setZoom(factor, at);
    };

    recordNumber_ = textIn(this, 5895, 90, 345, 270, Qt::AlignRight | Qt::AlignVCenter);
    recordNumber_->setObjectName("recordNumber");
    recordTotal_ = textIn(this, 6255, 90, 900, 270);
    recordTotal_->setObjectName("recordTotal");
    unsavedMark_ = textIn(this, 7560, 90, 1500, 270);
    unsavedMark_->setObjectName("mark");
    unsavedMark_->setStyleSheet("color: red;");

    shapeList_ = new QComboBox(this);
    shapeList_->setObjectName("shapeList");
    placeInTwips(shapeList_, 5985, 480, 1485, 390);
    connect(shapeList_, &QComboBox::activated, this, [this](int index) { chooseRecord(index); });

    textIn(this, 5985, 1020, 825, 270)->setText("ﾎﾟｲﾝﾄ数");
    auto* countBox = new QFrame(this);
    countBox->setFrameShape(QFrame::Box);
    placeInTwips(countBox, 6840, 975, 600, 375);
    pointCount_ = textIn(this, 6975, 1020, 420, 270);
    pointCount_->setObjectName("pointCount");

    cursorText_ = textIn(this, 75, lowerTextsTop, 1500, lowerTextsHeight);
    cursorText_->setObjectName("cursor");
    hintText_ = textIn(this, 1650, lowerTextsTop, 3990, lowerTextsHeight);
    hintText_->setObjectName("hint");
    auto* credit = textIn(this, 5805, lowerTextsTop, 3000, lowerTextsHeight);
    credit->setText("© GLYPHIX 開発者　GLYPHED");
    credit->setStyleSheet("color: #606060;");
    for (QLabel* small : {cursorText_, hintText_, credit}) {
        small->setFont(editorFont(8));
    }
    auto* icon = new QLabel(this);
    icon->setObjectName("icon");
    placeInTwips(icon, 8895, lowerTextsTop, 240, lowerTextsHeight);
    icon->setPixmap(editorIcon().pixmap(icon->size()));

    buildModeFrame();
    buildRecordFrame();
    buildFigureFrame();

    connect(buttonAt(this, "ヘルプ", "help", 5805, 4230, 3390, 570), &QPushButton::clicked, this,
            [this] { showHelp(); });
    connect(buttonAt(this, "設定の保存", "save", 5805, 5040, 1740, 615), &QPushButton::clicked,
            this, [this] { save(); });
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
        HintMode hint = mode == GridMode::Move  ? HintMode::Move
                        : mode == GridMode::Add ? HintMode::Add
                                                : HintMode::Delete;
        connect(button, &QRadioButton::toggled, this, [this, mode, addNumber, hint](bool on) {
            if (on) {
                grid_->setMode(mode, addNumber);
                hintMode_ = hint;
                hintText_->setText(QString::fromStdString(mainWindowTexts(book_, hint).hint));
            }
        });
        return button;
    };
    const char* addNames[] = {"追加（１）", "追加（２）", "追加（３）", "追加（４）"};
    const char* addObjects[] = {"add1", "add2", "add3", "add4"};
    for (int n = 1; n <= 4; ++n) {
        addButtons_[n] = option(addNames[n - 1], addObjects[n - 1], 105, 420 + 315 * (n - 1), 1530,
                                GridMode::Add, n);
        paintAddButton(addButtons_[n], n);
    }
    QRadioButton* move = option("変更", "move", 375, 1800, 1200, GridMode::Move, 0);
    option("削除", "deletePoints", 375, 2175, 1200, GridMode::Delete, 0);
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
        setZoom(zoomFactors[index], QPointF(grid_->width() / 2.0, grid_->height() / 2.0));
    });
    auto* snap = new QCheckBox("グリッドに合わせる", viewFrame);
    snap->setObjectName("snap");
    placeInTwips(snap, 150, 660, 2500, 300);
    connect(snap, &QCheckBox::toggled, this, [this](bool on) { grid_->setSnap(on); });
    auto* numbers = new QCheckBox("ポイント番号", viewFrame);
    numbers->setObjectName("numbers");
    numbers->setChecked(true);
    placeInTwips(numbers, 150, 945, 2500, 300);
    connect(numbers, &QCheckBox::toggled, this, [this](bool on) { grid_->setShowNumbers(on); });

    connect(buttonAt(this, "フォントから作成", "fromFont", left, 4230, 1740, 570),
            &QPushButton::clicked, this, [this] { shapeFromFont(); });
    connect(buttonAt(this, "新しい図形", "newShape", left + 1800, 4230, panelWidth - 1920, 570),
            &QPushButton::clicked, this, [this] { startNewShape(); });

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
    shortcut(QKeySequence::ZoomIn, [this] { grid_->onZoomWheel(1, grid_->rect().center()); });
    shortcut(QKeySequence::ZoomOut, [this] { grid_->onZoomWheel(-1, grid_->rect().center()); });
}

void GLYPHED::refreshList() {
    shapeList_->clear();
    for (int index = 0; index < book_.count(); ++index) {
        shapeList_->addItem(QString::fromStdString(shapeListEntry(book_.record(index))));
    }
    shapeList_->setCurrentIndex(book_.chosen());
    // The open list may be wider than the box, so that every name reads
    // whole.
    QAbstractItemView* view = shapeList_->view();
    int needed = view->sizeHintForColumn(0) + view->verticalScrollBar()->sizeHint().width() +
                 2 * view->frameWidth();
    view->setMinimumWidth(std::max(shapeList_->width(), needed));
}

void GLYPHED::refreshTexts() {
    const EditShape& shape = book_.shape();
    pointCount_->setText(QString::number(shape.pointCount()));
    MainWindowTexts texts = mainWindowTexts(book_, hintMode_);
    recordNumber_->setText(QString::fromStdString(texts.recordNumber));
    recordTotal_->setText(QString::fromStdString(texts.recordTotal));
    unsavedMark_->setText(QString::fromStdString(texts.mark));
    hintText_->setText(QString::fromStdString(texts.hint));
    grid_->setNotice(QString::fromStdString(texts.gridNotice));
    undoButton_->setEnabled(book_.canUndo());
    redoButton_->setEnabled(book_.canRedo());

    int outer = 0;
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
        windowCounts_[n]->setText(present[n] ? QString::number(windows[n]) : "－");
    }
    windowLimit_->setText(QString::number(shapeRecordMaxContours - outer));
}

// The chosen record on the grid, afresh: its reach sets the grid's range.
void GLYPHED::showChosen() {
    grid_->setShape(book_.shape(), true);
    refresh();
}

void GLYPHED::refresh() {
    const EditShape& shape = book_.shape();
    grid_->setShape(shape, false);
    refreshTexts();
    // The preview's scale changes in steps of 10 units of reach, not with
    // every point moved.
    int64_t reach = (std::max<int64_t>(shape.extent(), 50) + 9) / 10 * 10;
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
    GridPoint kept = grid_->gridPointAt(keep);
    grid_->setZoom(factor, gridArea_->width());
    QPointF moved = grid_->pixelOf(kept) - onScreen;
    gridArea_->horizontalScrollBar()->setValue(static_cast<int>(moved.x()));
    gridArea_->verticalScrollBar()->setValue(static_cast<int>(moved.y()));
    for (int i = 0; i < 4; ++i) {
        if (zoomFactors[i] == factor) {
            zoomList_->setCurrentIndex(i);
        }
    }
}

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
        int selected = request.kind == GridRequest::AddPoint    ? request.number + 1
                       : request.kind == GridRequest::MovePoint ? request.number
                       : request.kind == GridRequest::StartLine ? book_.shape().pointCount()
                                                                : 0;
        grid_->selectPoint(selected);
    }
    refresh();
    showOutcome(outcome);
}

void GLYPHED::showOutcome(const EditOutcome& outcome) {
    if (!outcome.changed && !outcome.message.empty()) {
        showEditorMessage(this, outcome.message);
    }
}

void GLYPHED::registerShape() {
    // A full list, or a shape that cannot be registered, is said before a
    // name is typed.
    if (std::string refusal = book_.registerRefusal(); !refusal.empty()) {
        showEditorMessage(this, refusal);
        return;
    }
    GLYPHEDA window([this](const std::string& name) { return book_.registerShape(name).message; },
                    this);
    if (window.exec() == QDialog::Accepted) {
        refreshList();
        showChosen();
    }
}

void GLYPHED::shapeFromFont() {
    if (std::string refusal = book_.appendRefusal(); !refusal.empty()) {
        showEditorMessage(this, refusal);
        return;
    }
    GLYPHEDF window(
        [this](const std::string& name, const EditShape& shape) {
            return book_.appendRecord(name, shape).message;
        },
        this);
    if (window.exec() == QDialog::Accepted) {
        refreshList();
        showChosen();
    }
}

void GLYPHED::startNewShape() {
    book_.startNewShape();
    // Its first click starts outer figure 1.
    addButtons_[1]->setChecked(true);
    refreshList();
    showChosen();
}

void GLYPHED::deleteRecord() {
    if (book_.chosen() < 0) {
        return;
    }
    if (book_.count() == 1) {
        showOutcome(book_.deleteChosen());
        return;
    }
    GLYPHEDD window(shownName(book_.record(book_.chosen())), this);
    if (window.exec() == QDialog::Accepted) {
        showOutcome(book_.deleteChosen());
        refreshList();
        showChosen();
    }
}

// The questions before a save, in the order that spares the user one: a
// file changed by another program first (its records read afresh leave
// nothing to save), then the records the save leaves out.
void GLYPHED::save() {
    SavePlan plan = book_.planSave();
    SaveConsent consent;
    if (plan.refusal.empty() && plan.changedOnDisk) {
        switch (askEditorChoice(this, editorText::changedOnDiskQuestion)) {
        case EditorAnswer::Yes:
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
        if (!askEditorQuestion(this, QString::fromStdString(plan.leaveOutQuestion()))) {
            return;
        }
        consent.leaveOut = true;
    }
    EditOutcome outcome = book_.save(consent);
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

void GLYPHED::reload() {
    book_.load();
    refreshList();
    showChosen();
    showStartNotice();
}

void GLYPHED::showStartNotice() {
    if (std::string notice = book_.startNotice(); !notice.empty()) {
        showEditorMessage(this, notice);
    }
}

void GLYPHED::undo() {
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
    cursorText_->setText(at ? QString("X:%1  Y:%2").arg(at->x).arg(at->y) : "");
}

void GLYPHED::closeEvent(QCloseEvent* event) {
    std::string question = book_.closeQuestion();
    if (!question.empty() && !askEditorQuestion(this, QString::fromStdString(question))) {
        event->ignore();
        return;
    }
    event->accept();
}
