// The main window's grid: the shape on the grid drawn in its figures'
// colours, and the mouse gestures of the mode chosen in the frame
// "ﾎﾟｲﾝﾄの変更" turned into editing requests. The grid shows coordinates
// -105 to 105 on both axes at the smallest zoom (more when a shape reaches
// further), y upwards, with a line every 10 units, a finer one every 5, the
// axes and the character's cell of 100 units; every point of the built-in
// set lies well inside. Points are placed at whole coordinates within -99 to
// 99, so that a record of 45 points always fits the 511 characters the
// viewer reads.
#pragma once

#include "editor/model/edit_shape.h"
#include "editor/model/grid_geometry.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

enum class GridMode {
    Add, // "追加（１）" to "追加（４）", with addNumber
    Move,
    Delete,
};

// What a gesture asks of the shape; the main window applies it.
struct GridRequest {
    enum Kind {
        MovePoint,    // point `number` to `at`
        AddPoint,     // a new point after point `number`, at `at`, for outer figure `outerNumber`
        StartLine,    // the first point of a new line of outer figure `outerNumber`, at `at`
        DeletePoint,  // point `number`
        DeleteFigure, // the figure of point `number`
    } kind;
    int number;
    GridPoint at;
    int outerNumber;
};

class GridView : public QWidget {
  public:
    explicit GridView(QWidget* parent = nullptr);

    // The shape to show. `fresh` for another record: the grid's range
    // follows the coordinates it reaches, and no point is selected.
    void setShape(const EditShape& shape, bool fresh);
    void setMode(GridMode mode, int addNumber = 0);
    void setSnap(bool snap) { snap_ = snap; }
    void setShowNumbers(bool show);
    // The zoom factor (1, 2, 4, 8): the grid grows to `baseSide` times it.
    void setZoom(int factor, int baseSide);
    int zoom() const { return zoom_; }

    // Selects the point the arrow keys move (by 1, with Shift by 10): the
    // last one pressed or made.
    void selectPoint(int number);
    // The point a press would take where the mouse is, 0 for none.
    int hoveredPoint() const { return hovered_; }
    // A text over the grid, for a record it cannot edit; empty for none.
    void setNotice(const QString& text);

    // The grid position of a pixel of the widget (within the coordinates a
    // point can take), and back.
    GridPoint gridPointAt(QPointF pixel) const;
    QPointF pixelOf(GridPoint point) const;

    std::function<void(const GridRequest&)> onRequest;
    std::function<void(std::optional<GridPoint>)> onCursor; // nullopt: off the grid
    // Ctrl and the wheel over the grid: `steps` up (positive) or down at
    // `at`, a pixel of the grid.
    std::function<void(int steps, QPointF at)> onZoomWheel;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    enum class Drag { None, Moving, Adding, Clicking };

    GridGeometry geometry() const;
    double pixels96(double size) const;
    int hitPoint(QPointF pixel) const;
    bool takesPointsOf(int figure) const;
    GridPoint placeAt(QPointF pixel) const;
    double unitPixels() const;
    void paintGrid(QPainter& painter) const;
    void paintFigures(QPainter& painter, const EditShape& shape) const;
    void paintDrag(QPainter& painter) const;
    void paintNotice(QPainter& painter) const;
    void showHoverCursor();

    EditShape shape_;
    GridMode mode_ = GridMode::Move;
    int addNumber_ = 0;
    bool snap_ = false;
    bool showNumbers_ = true;
    int zoom_ = 1;
    int64_t viewLimit_ = 105; // a record's coordinates reach up to 2147483647
    int32_t editLimit_ = 99;
    int selected_ = 0;
    int hovered_ = 0;
    QString notice_;

    Drag drag_ = Drag::None;
    int dragPoint_ = 0;
    QPointF pressPixel_;
    GridPoint dragAt_{0, 0};
    bool shiftPressed_ = false;
};
