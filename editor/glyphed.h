// GLYPHED, the main window "文字座標の設定": the list of records, the grid
// with the shape of the chosen one, the editing modes, the record buttons
// and the save. Beside the original window's area a panel holds what users
// of outline editors expect besides: the live preview of the shape as the
// viewer draws it, zoom, snapping to the grid, point numbers, undo and redo,
// and the way to a new shape from an installed font (GLYPHEDF).
#pragma once

#include "editor/grid_view.h"
#include "editor/model/main_window_texts.h"
#include "editor/model/record_book.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class ShapePreview;

class GLYPHED : public QWidget {
  public:
    // Shows the records of `book`, which must be loaded and outlive the
    // window.
    explicit GLYPHED(RecordBook& book);

    // What the file held that the user should know (see
    // RecordBook::startNotice), in a message box; nothing when all is well.
    void showStartNotice();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildOriginalArea();
    void buildModeFrame();
    void buildRecordFrame();
    void buildFigureFrame();
    void buildExtraPanel();

    void refresh();
    void refreshList();
    void refreshTexts();
    void showChosen();
    void chooseRecord(int index);
    void setZoom(int factor, QPointF keep);

    void applyRequest(const GridRequest& request);
    void showOutcome(const EditOutcome& outcome);
    void registerShape();
    void shapeFromFont();
    void deleteRecord();
    void startNewShape();
    void save();
    void reload();
    void undo();
    void redo();
    void showHelp();
    void showCursor(std::optional<GridPoint> at);

    RecordBook& book_;
    GridView* grid_;
    QScrollArea* gridArea_;
    QComboBox* shapeList_;
    QComboBox* zoomList_;
    ShapePreview* preview_;
    QLabel* pointCount_;
    QLabel* recordNumber_;
    QLabel* recordTotal_;
    QLabel* unsavedMark_;
    QLabel* cursorText_;
    QLabel* hintText_;
    QWidget* undoButton_;
    QWidget* redoButton_;
    QLabel* outerCount_;
    QLabel* windowCounts_[5];
    QLabel* windowLimit_;
    QRadioButton* addButtons_[5] = {};
    HintMode hintMode_ = HintMode::Move;
};
