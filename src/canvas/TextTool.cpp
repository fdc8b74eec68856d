#include "canvas/TextTool.h"

#include "shell/AppState.h"

namespace vellum {

namespace {

// The shown image back to the committed picture (the last preview goes),
// then the text with its top-left corner at the point.
void printAt(Canvas& canvas, const QString& text, float x, float y) {
    canvas.cls();
    canvas.setCurrentPos(x, y);
    canvas.print(text);
}

} // namespace

void TextTool::press(ToolEvent& e) {
    if (m_basic)
        e.out.statusMode = QStringLiteral("Tile Mode");
}

// The preview follows the pointer from one map to another: the map it
// leaves gets its picture back, and the map it comes to takes its own undo
// snapshot, so Undo there takes away only what is placed there.
void TextTool::move(ToolEvent& e) {
    AppState& s = app();
    Canvas& canvas = e.target.canvas();
    auto* previous = qobject_cast<Canvas*>(s.textPreviewCanvas.data());
    if (previous && previous != &canvas)
        previous->cls();
    if (s.textPreviewReset || (previous && previous != &canvas)) {
        s.textPreviewReset = false;
        e.target.takeSnapshot();
    }
    s.textPreviewCanvas = &canvas;
    printAt(canvas, e.in.placedText, e.x, e.y);
}

void TextTool::release(ToolEvent& e) {
    AppState& s = app();
    s.textPreviewReset = true;
    s.textPreviewCanvas = nullptr;
    printAt(e.target.canvas(), e.in.placedText, e.x, e.y);
    if (e.in.unloadTextWindow)
        e.in.unloadTextWindow();
    s.toolKind = s.savedToolKind;
    if (e.button == 2)
        e.popup();
}

} // namespace vellum
