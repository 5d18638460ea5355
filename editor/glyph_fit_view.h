// The preview of a shape made from a font: the font's own glyph in grey and
// over it the shape that will be registered, in its figures' colours as the
// grid draws them, with the character's cell of 100 units dashed.
#pragma once

#include "editor/model/edit_shape.h"
#include "editor/outline/outline.h"

#include <QWidget>

#include <vector>

class QPainter;

// Paints the preview into a square of `side` pixels at the painter's origin.
void paintGlyphFit(QPainter& painter, double side, const std::vector<Ring>& glyph,
                   const EditShape& shape);

class GlyphFitView : public QWidget {
  public:
    explicit GlyphFitView(int side, QWidget* parent = nullptr);

    // An empty shape shows the glyph alone; no glyph, the cell alone.
    void show(std::vector<Ring> glyph, EditShape shape);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<Ring> glyph_;
    EditShape shape_;
};
