/*
 * Implements the drawing tools that LayoutCanvas dispatches to: shapes dragged as rubber bands,
 * freehand strokes, polygons built click by click, and flood fill. Their progress lives in the
 * shared AppState from app(), not in the tool objects, so one drag or polygon spans many events.
 * Rubber-band feedback uses Invert draw mode, where drawing the same figure twice erases it. Each
 * preview is drawn once to show it and once again to remove it. PolygonTool presses start a
 * polygon only after armPolygon has run.
 */
#include "canvas/DrawingTools.h"

#include "canvas/LineWidth.h"
#include "shell/AppState.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace vellum {

namespace {

// Vertices are stored from index 1, so the point count is also the index of the newest vertex.
QPointF lastVertex() {
    const AppState& s = app();
    return {s.polygonX.value(s.polygonPointCount), s.polygonY.value(s.polygonPointCount)};
}

// Positions outside the LineStyle range, such as -1 when nothing is chosen in the list, leave the
// canvas style as it was.
void setLineStyle(Canvas& canvas, int position) {
    if (position >= 0 && position <= int(LineStyle::Invisible))
        canvas.setDrawStyle(LineStyle(position));
}

void setFillStyle(Canvas& canvas, int position) {
    if (position >= 0 && position <= int(FillStyle::DiagonalCross))
        canvas.setFillStyle(FillStyle(position));
}

} // namespace

// A width text that wholeLineWidth rejects leaves the canvas width unchanged.
void applyToolBarStyles(Canvas& canvas, const CanvasInputs& in) {
    if (const auto width = wholeLineWidth(in.widthText))
        canvas.setDrawWidth(*width);
    setLineStyle(canvas, in.lineTypeIndex);
    setFillStyle(canvas, in.fillTypeIndex);
}

// Draws the chosen shape between the two stored corners; a shape index other than 0 to 3 draws
// nothing.
void DrawCurrentShape(Canvas& canvas, const CanvasInputs& in) {
    AppState& s = app();
    s.shapeType = qint16(in.shapeIndex);
    setLineStyle(canvas, in.lineTypeIndex);
    setFillStyle(canvas, in.fillTypeIndex);
    const QPointF a(s.shapeX1, s.shapeY1);
    const QPointF b(s.shapeX2, s.shapeY2);
    switch (s.shapeType) {
    case 0:
        canvas.line(a, b);
        break;
    case 1:
        canvas.box(a, b);
        break;
    // The circle fits the smaller side of the dragged box: corners (10,10) and (50,30) give centre
    // (30,20) and radius min(40,20)/2 = 10.
    case 2: {
        const double radius =
            std::min(std::abs(s.shapeX1 - s.shapeX2), std::abs(s.shapeY1 - s.shapeY2)) / 2.0;
        canvas.circle((a + b) / 2.0, radius);
        break;
    }
    case 3:
        canvas.pset(b);
        break;
    default:
        break;
    }
}

// --- Draw ------------------------------------------------------------------

void ShapeTool::press(ToolEvent& e) {
    AppState& s = app();
    Canvas& canvas = e.target.canvas();
    e.target.takeSnapshot();
    s.shapeDragging = true;
    if (const auto width = wholeLineWidth(e.in.widthText))
        canvas.setDrawWidth(*width);
    s.savedDrawMode = qint16(canvas.drawMode());
    s.savedDrawStyle = qint16(canvas.drawStyle());
    canvas.setDrawMode(DrawMode::Invert);
    // Both corners start at the press point, so the first move's erasing call redraws exactly this
    // degenerate shape.
    s.shapeX1 = s.shapeX2 = e.x;
    s.shapeY1 = s.shapeY2 = e.y;
    DrawCurrentShape(canvas, e.in);
}

void ShapeTool::move(ToolEvent& e) {
    AppState& s = app();
    if (!s.shapeDragging)
        return;
    // The first call erases the rubber band at the old corner; the second draws it at the new one.
    DrawCurrentShape(e.target.canvas(), e.in);
    s.shapeX2 = e.x;
    s.shapeY2 = e.y;
    DrawCurrentShape(e.target.canvas(), e.in);
}

void ShapeTool::release(ToolEvent& e) {
    AppState& s = app();
    if (!s.shapeDragging) {
        e.out.commit = false;
        return;
    }
    s.shapeDragging = false;
    if (e.button == 2)
        e.popup();
    Canvas& canvas = e.target.canvas();
    // Still in Invert mode, this erases the last rubber band; after the saved mode is restored,
    // the shape is drawn for good.
    DrawCurrentShape(canvas, e.in);
    canvas.setDrawMode(DrawMode(s.savedDrawMode));
    canvas.setDrawStyle(LineStyle(s.savedDrawStyle));
    DrawCurrentShape(canvas, e.in);
}

// --- Pencil ----------------------------------------------------------------

void FreehandTool::press(ToolEvent& e) {
    AppState& s = app();
    e.target.takeSnapshot();
    applyToolBarStyles(e.target.canvas(), e.in);
    s.strokeActive = true;
    s.strokeStartX = s.strokeLastX = e.x;
    s.strokeStartY = s.strokeLastY = e.y;
}

// Only a move with a button held extends the stroke. The stroke flag is also
// raised by the tile tool's moves and stays up until the next release, so a
// pointer merely passing over the map after tile work would otherwise draw a
// line from the last stroke's end, outside any undo snapshot.
void FreehandTool::move(ToolEvent& e) {
    AppState& s = app();
    if (!s.strokeActive || e.button == 0)
        return;
    e.target.canvas().line({s.strokeLastX, s.strokeLastY}, {e.x, e.y});
    s.strokeLastX = e.x;
    s.strokeLastY = e.y;
}

void FreehandTool::release(ToolEvent& e) {
    AppState& s = app();
    Canvas& canvas = e.target.canvas();
    // Unless openFreehand is set, the straight line from the stroke's start to its last point is
    // painted over in the background colour, and a line from the start to the release point is
    // drawn.
    if (!s.openFreehand) {
        const QPointF start(s.strokeStartX, s.strokeStartY);
        canvas.line(start, {s.strokeLastX, s.strokeLastY}, canvas.backColor());
        canvas.line(start, {e.x, e.y});
    }
    if (e.button == 2)
        e.popup();
}

// --- Polygon ---------------------------------------------------------------

void PolygonTool::press(ToolEvent& e) {
    AppState& s = app();
    Canvas& canvas = e.target.canvas();
    e.target.takeSnapshot();
    applyToolBarStyles(canvas, e.in);
    e.out.cursorShape = int(Qt::CrossCursor);
    // Until armPolygon raises polygonStart, a press only takes the snapshot and sets the styles
    // and cursor.
    if (!s.polygonStart)
        return;
    if (s.polygonPointCount > 0)
        canvas.line(lastVertex(), {s.rubberX, s.rubberY});
    // The right button ends the polygon. With three or more vertices, an edge from the last vertex
    // back to the first closes it. The polygon must be armed again before another can start.
    if (e.button == 2) {
        s.polygonStart = false;
        s.polygonInProgress = false;
        e.out.cursorShape = int(Qt::ArrowCursor);
        canvas.setDrawMode(DrawMode::Copy);
        if (s.polygonPointCount > 2)
            canvas.line({s.polygonX.value(1), s.polygonY.value(1)}, lastVertex());
        setFillStyle(canvas, e.in.fillTypeIndex);
        e.out.beep = true;
        return;
    }
    // Later clicks fix the edge from the newest vertex in Copy mode and then return to Invert. The
    // first click draws a zero-length rubber line for the first move to erase.
    if (s.polygonInProgress) {
        canvas.setDrawMode(DrawMode::Copy);
        canvas.line(lastVertex(), {e.x, e.y});
        canvas.setDrawMode(DrawMode::Invert);
    } else {
        s.polygonInProgress = true;
        canvas.setDrawMode(DrawMode::Invert);
        s.rubberX = e.x;
        s.rubberY = e.y;
        canvas.line({s.rubberX, s.rubberY}, {s.rubberX, s.rubberY});
    }
    s.polygonCanvas = &canvas;
    const int n = s.polygonPointCount + 1;
    // Grows the arrays so index n exists: with no points and empty arrays, n is 1, they grow to 2
    // and the vertex goes to index 1.
    if (s.polygonX.size() <= n) {
        s.polygonX.resize(n + 1);
        s.polygonY.resize(n + 1);
    }
    s.polygonX[n] = e.x;
    s.polygonY[n] = e.y;
    s.polygonPointCount = qint16(n);
}

void PolygonTool::move(ToolEvent& e) {
    AppState& s = app();
    if (!s.polygonInProgress || s.polygonPointCount == 0)
        return;
    Canvas& canvas = e.target.canvas();
    canvas.line(lastVertex(), {s.rubberX, s.rubberY});
    s.rubberX = e.x;
    s.rubberY = e.y;
    canvas.line(lastVertex(), {s.rubberX, s.rubberY});
}

// Erases a leftover rubber line from the recorded canvas when a polygon is in progress. It then
// clears the vertices so the next press starts a new polygon.
void armPolygon() {
    AppState& s = app();
    if (auto* canvas = qobject_cast<Canvas*>(s.polygonCanvas.data());
        s.polygonInProgress && s.polygonPointCount > 0 && canvas) {
        canvas->line(lastVertex(), {s.rubberX, s.rubberY});
        canvas->setDrawMode(DrawMode::Copy);
    }
    s.polygonInProgress = false;
    s.polygonPointCount = 0;
    s.polygonStart = true;
}

// --- Fill ------------------------------------------------------------------

void FillTool::press(ToolEvent& e) {
    Canvas& canvas = e.target.canvas();
    e.target.takeSnapshot();
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(e.in.fillSwatch);
    canvas.floodFill(QPoint(roundHalfEven(e.x), roundHalfEven(e.y)));
}

} // namespace vellum
