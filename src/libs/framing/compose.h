// The framing picture without a window: the canvas, the picture as loaded,
// the overlay, and the steps that move the picture under the overlay.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace framing {

// Clears `canvas` to white where `picture` drawn at `at` does not cover it,
// then draws `picture` there. The canvas keeps its size.
void composeCanvas(QImage& canvas, const QImage& picture, QPoint at);

// `picture` cut or extended to `size`, keeping its top-left pixels; what the
// extension adds is white.
QImage resizedCanvas(const QImage& picture, QSize size);

// The overlay as it is shown: `picture` with the colour of its bottom-left
// pixel left out (transparent). Null for a null picture.
QImage transparentOverlay(const QImage& picture);

// Paints the canvas, then the overlay over it, both with their top-left
// corner at the painter's origin, limited to `exposed`.
void paintFramed(QPainter& painter, const QImage& canvas, const QImage& overlay, const QRect& exposed);

// A picture dialog filter of the window library ("Text|*.a;*.b|...") as
// the file dialog writes it ("Text (*.a *.b);;...").
QString fileDialogFilter(const QString& windowsFilter);

}  // namespace framing
