/*
 * Drives the preview renderer from a Qt widget: a timer advances the angle and asks for a repaint,
 * and paintEvent draws the pixels that the latest frame left. The timer runs only while the widget
 * is shown and the renderer has opened. The constructor opens the renderer and the destructor
 * closes it.
 */
#include "editor/shape_preview.h"

#include "editor/preview_renderer.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int frameMilliseconds = 50;

} // namespace

ShapePreview::ShapePreview(int side, QWidget* parent) : QWidget(parent) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_OpaquePaintEvent);
    open_ = openPreview(side, side);
    timer_.setInterval(frameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] {
        tickPreview();
        update();
    });
}

ShapePreview::~ShapePreview() {
    closePreview();
}

void ShapePreview::setShape(const ShapeRecord& shape, int extent) {
    showPreviewShape(shape, extent);
    // The extra tick renders the new shape at once, even while the timer is stopped.
    tickPreview();
    update();
}

void ShapePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PreviewPixels frame = previewPixels();
    if (frame.pixels == nullptr) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The back buffer's layout is QImage's RGB32: shown without a copy.
    QImage image(reinterpret_cast<const uchar*>(frame.pixels), frame.width, frame.height,
                 frame.width * 4, QImage::Format_RGB32);
    painter.drawImage(0, 0, image);
}

void ShapePreview::showEvent(QShowEvent*) {
    if (open_) {
        timer_.start();
    }
}

void ShapePreview::hideEvent(QHideEvent*) {
    timer_.stop();
}
