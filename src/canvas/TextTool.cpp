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

void TextTool::move(ToolEvent& e) {
    AppState& s = app();
    if (s.textPreviewReset) {
        s.textPreviewReset = false;
        e.target.takeSnapshot();
    }
    printAt(e.target.canvas(), e.in.placedText, e.x, e.y);
}

void TextTool::release(ToolEvent& e) {
    AppState& s = app();
    s.textPreviewReset = true;
    printAt(e.target.canvas(), e.in.placedText, e.x, e.y);
    e.out.unloadTextWindow = true;
    s.toolKind = s.savedToolKind;
    if (e.button == 2)
        e.popup();
}

} // namespace vellum
