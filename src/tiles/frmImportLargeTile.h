#pragma once

#include "tiles/PaletteForm.h"

class QPushButton;

// "Import Large Tile": one button holding any picture at its full size,
// which becomes the current tile and is stamped in one piece.
class frmImportLargeTile : public PaletteForm {
    Q_OBJECT
public:
    frmImportLargeTile();

    QToolButton* Command1;
    QPushButton* cmdload;

    // Loads a picture into the button and selects it. A picture that cannot
    // be read ends the loading silently.
    void cmdload_Click();

protected:
    void Form_Load() override;
    void buttonClicked(int command) override;
};
