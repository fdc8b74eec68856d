/*
 * Stamps the Information box's keyed tile at the position LayoutCanvas::move last computed.
 * Because only the press takes the snapshot, Undo removes a whole drag at once.
 */
#include "canvas/TileTool.h"

#include "shell/AppState.h"

namespace vellum {

void TileTool::stamp(LayoutCanvas& target, const KeyedTile& tile) {
    target.canvas().transparentBlit(tile, target.l, target.s);
}

void TileTool::press(ToolEvent& e) {
    e.target.takeSnapshot();
    app().tileDragging = true;
    app().strokeActive = true;
    stamp(e.target, e.in.currentTile);
}

void TileTool::move(ToolEvent& e) {
    app().strokeActive = true;
    if (app().tileDragging)
        stamp(e.target, e.in.currentTile);
}

void TileTool::release(ToolEvent& e) {
    app().tileDragging = false;
    if (e.button == 2)
        e.popup();
}

} // namespace vellum
