#pragma once

#include "canvas/LayoutCanvas.h"

namespace vellum {

// The text tools: the label of the basic-text window ("Basic") or of the
// footnote window ("Footnotes") follows the pointer as a preview and is
// printed where the button is released. The first preview after a placement
// takes the undo snapshot, so Undo takes the placed text away again.
class TextTool : public CanvasTool {
public:
    explicit TextTool(bool basic) : m_basic(basic) {}
    void press(ToolEvent& e) override;
    void move(ToolEvent& e) override;
    void release(ToolEvent& e) override;

private:
    bool m_basic;
};

} // namespace vellum
