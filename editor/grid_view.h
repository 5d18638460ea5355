// The main window's grid as its gestures and its drawing see it: the shape
// on the grid, the mode chosen in the frame "ﾎﾟｲﾝﾄの変更", and the mouse and
// arrow keys turned into editing requests. The grid shows coordinates -105
// to 105 on both axes at the smallest zoom (more when a shape reaches
// further), y upwards; every point of the built-in set lies well inside.
// Points are placed at whole coordinates within -99 to 99, so that a
// record of 45 points always fits the 511 characters the viewer reads.
// Pixels are the grid's whole drawing, which the zoom makes larger than the
// window that shows a part of it.
#pragma once

#include "editor/model/edit_shape.h"
#include "editor/model/grid_geometry.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>
#include <string>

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

class GridView {
  public:
    // Sizes in pixels at 96 dots per inch, scaled by `dpi`.
    explicit GridView(int dpi = 96) : dpi_(dpi) {}

    // The shape to show. `fresh` for another record: the grid's range
    // follows the coordinates it reaches, and no point is selected.
    void setShape(const EditShape& shape, bool fresh);
    const EditShape& shape() const { return shape_; }
    void setMode(GridMode mode, int addNumber = 0);
    GridMode mode() const { return mode_; }
    int addNumber() const { return addNumber_; }
    void setSnap(bool snap) { snap_ = snap; }
    void setShowNumbers(bool show) { showNumbers_ = show; }
    bool showsNumbers() const { return showNumbers_; }
    // The zoom factor (1, 2, 4, 8): the drawing is `baseSide` times it.
    void setZoom(int factor, int baseSide);
    int zoom() const { return zoom_; }
    int side() const { return side_; }

    // The point the arrow keys move (by 1, with Shift by 10): the last one
    // pressed or made.
    void selectPoint(int number);
    int selected() const { return selected_; }
    // The point a press would take where the mouse is, 0 for none.
    int hovered() const { return hovered_; }
    // The cursor over the grid says what a press does there: take the
    // point under it (moved: IDC_SIZEALL; dragged from or deleted:
    // IDC_HAND), or start a new line (IDC_CROSS); IDC_ARROW otherwise.
    LPCSTR cursor() const;
    // A text over the grid, for a record it cannot edit (the program's
    // text); empty for none.
    void setNotice(const std::string& text) { notice_ = text; }
    const std::string& notice() const { return notice_; }

    // The grid position of a pixel (within the coordinates a point can
    // take), and back.
    GridPoint gridPointAt(PixelPoint pixel) const;
    PixelPoint pixelOf(GridPoint point) const;
    double unitPixels() const;
    int64_t viewLimit() const { return viewLimit_; }
    double scale() const { return dpi_ / 96.0; }

    // The mouse: what a press, a move and a release ask (nothing, mostly,
    // but at the release); the move returns whether the picture changed.
    void press(PixelPoint pixel, bool shift);
    bool move(PixelPoint pixel);
    std::optional<GridRequest> release(PixelPoint pixel);
    // The mouse left the grid.
    bool leave();
    // An arrow key (VK_LEFT, ...): the selected point moved.
    std::optional<GridRequest> arrow(WPARAM key, bool shift) const;
    // Where a new or moved point goes for the pixel under the mouse.
    GridPoint placeAt(PixelPoint pixel) const;

    // While a point is dragged: it, and where it goes.
    bool moving() const { return drag_ == Drag::Moving; }
    bool adding() const { return drag_ == Drag::Adding; }
    int dragPoint() const { return dragPoint_; }
    GridPoint dragAt() const { return dragAt_; }

  private:
    enum class Drag { None, Moving, Adding, Clicking };

    GridGeometry geometry() const;
    int hitPoint(PixelPoint pixel) const;
    bool takesPointsOf(int figure) const;

    int dpi_;
    EditShape shape_;
    GridMode mode_ = GridMode::Move;
    int addNumber_ = 0;
    bool snap_ = false;
    bool showNumbers_ = true;
    int zoom_ = 1;
    int side_ = 1;
    int64_t viewLimit_ = 105; // a record's coordinates reach up to 2147483647
    int32_t editLimit_ = 99;
    int selected_ = 0;
    int hovered_ = 0;
    std::string notice_;

    Drag drag_ = Drag::None;
    int dragPoint_ = 0;
    PixelPoint pressPixel_{0, 0};
    GridPoint dragAt_{0, 0};
    bool shiftPressed_ = false;
};
