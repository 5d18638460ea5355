// The live preview beside the grid: the shape on the grid turning as a solid
// prism, as the viewer draws it (see preview_renderer.h), one frame every
// 50 ms while the widget is shown.
#pragma once

#include "viewer/shapes/shape_record.h"

#include <QTimer>
#include <QWidget>

class ShapePreview : public QWidget {
  public:
    // The preview's window is as large as the widget: fixed at `side`
    // pixels square.
    ShapePreview(int side, QWidget* parent = nullptr);
    ~ShapePreview() override;

    void setShape(const ShapeRecord& shape, int extent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTimer timer_;
    bool open_ = false;
};
