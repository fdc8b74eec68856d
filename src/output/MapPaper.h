#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

class QPainter;

// Blank map paper for drawing by hand: square graph paper and hexagon paper.
// One drawing routine serves both the stock picture (one pixel per picture
// pixel) and the printed page (the same strokes at the printer's resolution).
namespace vellum {

enum class PaperKind { Graph, Hex };

// 675 x 900 for graph paper, 700 x 900 for hex paper.
QSize paperSize(PaperKind kind);

// Paints the paper in picture pixels, from (0, 0) to paperSize(kind).
void paintPaper(QPainter& painter, PaperKind kind);

// The stock picture: white, with the frame, grid and lettering.
QImage paperPicture(PaperKind kind);

// Paints the paper as a printed page at its natural size: one picture pixel
// is 15 twips (1/96 inch), the top-left corner at (1, 1) twips of the page's
// printable area. `dotsPerInch` is the resolution of the painter's device.
void paintPaperPage(QPainter& painter, PaperKind kind, int dotsPerInch);

// The files that copies printed to a file go to: the chosen name for the
// first copy, then "name (2).pdf", "name (3).pdf", ..., passing over names
// of files that already exist so that no file the user did not name is lost.
QStringList copyFileNames(const QString& chosen, int copies);

} // namespace vellum
