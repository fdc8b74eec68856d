/*
 * Routes a map window's pointer events to the tool named by toolKind, wrapped as ToolEvents, and
 * returns the CanvasOutcome the tools fill in. Each canvas pairs with a snapshot canvas:
 * takeSnapshot fills it before a change and undo restores it. Moves also record the grid cell
 * under the pointer and the stamp position l, s that the tile tool uses.
 */
#include "canvas/LayoutCanvas.h"

#include "canvas/DrawingTools.h"
#include "canvas/TextTool.h"
#include "canvas/TileTool.h"
#include "shell/AppState.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vellum {

// In the default rounding mode, nearbyint rounds halves to even (2.5 gives 2, 3.5 gives 4);
// results beyond qint16 are clamped, so 40000 becomes 32767.
qint16 roundHalfEven(float value) {
    const double rounded = std::nearbyint(double(value));
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    return qint16(std::clamp(rounded, lo, hi));
}

LayoutCanvas::LayoutCanvas(Canvas& canvas, Canvas& snapshot)
    : m_canvas(canvas), m_snapshot(snapshot) {}

// Returns (row, column), using 30 pixels when tileSize is not positive: (95, 40) with size 30
// gives row 1, column 3.
std::pair<qint16, qint16> LayoutCanvas::CellFromPoint(qint16 x, qint16 y) {
    const int size = app().tileSize > 0 ? app().tileSize : 30;
    return {qint16(y / size), qint16(x / size)};
}

// One instance of each tool is shared by every canvas. An unknown kind yields nullptr, so the
// event returns an empty outcome.
CanvasTool* LayoutCanvas::toolFor(const QString& toolKind) {
    static TileTool tiles;
    static ShapeTool shapes;
    static FreehandTool freehand;
    static PolygonTool polygons;
    static FillTool fill;
    static TextTool basicText(true);
    static TextTool footnoteLabel(false);
    static const QHash<QString, CanvasTool*> tools{
        {QStringLiteral("TileSet"), &tiles},      {QStringLiteral("Draw"), &shapes},
        {QStringLiteral("Pencil"), &freehand},    {QStringLiteral("Beizer"), &polygons},
        {QStringLiteral("Geo"), &fill},           {QStringLiteral("Basic"), &basicText},
        {QStringLiteral("Footnotes"), &footnoteLabel},
    };
    return tools.value(toolKind, nullptr);
}

CanvasOutcome LayoutCanvas::press(int button, int, float x, float y, const CanvasInputs& in) {
    CanvasOutcome out;
    // Any press marks the layout changed, whether or not a tool handles it.
    app().unsavedChanges = true;
    if (CanvasTool* tool = toolFor(app().toolKind)) {
        ToolEvent e{*this, button, x, y, in, out};
        tool->press(e);
    }
    return out;
}

CanvasOutcome LayoutCanvas::move(int button, int, float x, float y, const CanvasInputs& in) {
    CanvasOutcome out;
    const qint16 px = roundHalfEven(x);
    const qint16 py = roundHalfEven(y);
    std::tie(gMouseRow, gMouseCol) = CellFromPoint(px, py);
    // With snapping, the stamp goes to the cell's top-left on a 30-pixel grid; otherwise it is
    // centred on the pointer, so x = 100 gives l = 85.
    if (in.tileSnap) {
        s = qint16(gMouseRow * 30);
        l = qint16(gMouseCol * 30);
    } else {
        s = roundHalfEven(y - 15);
        l = roundHalfEven(x - 15);
    }
    // Right-button moves update the cell and stamp position but reach no tool.
    if (button == 2)
        return out;
    if (CanvasTool* tool = toolFor(app().toolKind)) {
        ToolEvent e{*this, button, x, y, in, out};
        tool->move(e);
    }
    return out;
}

CanvasOutcome LayoutCanvas::release(int button, int, float x, float y, const CanvasInputs& in) {
    CanvasOutcome out;
    // A release commits unless the tool clears this flag; a committed release also lowers the
    // stroke flag that the tile tool raises.
    out.commit = true;
    if (CanvasTool* tool = toolFor(app().toolKind)) {
        ToolEvent e{*this, button, x, y, in, out};
        tool->release(e);
    }
    if (out.commit) {
        app().drawGraphLines = false;
        app().strokeActive = false;
    }
    return out;
}

// The shown image as it is becomes the snapshot, and the drawing goes on in
// a copy of it written into the previous snapshot's memory: one copy per
// operation and no allocation. (The first time, or after an undo has shared
// the snapshot, the drawing itself makes the copy.)
void LayoutCanvas::takeSnapshot() {
    m_snapshot.setPicture(m_canvas.unshareShownImage(m_snapshot.releasePicture()));
}

void LayoutCanvas::undo() {
    if (m_snapshot.hasPicture())
        m_canvas.setPicture(m_snapshot.picture());
}

} // namespace vellum
