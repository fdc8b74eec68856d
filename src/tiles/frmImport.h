#pragma once

#include "tiles/PaletteForm.h"

class QPushButton;

// "Import Tile Set": 24 buttons filled from a tile-set image file, slot k on
// Command<24 + k>. The pictures live in the buttons only: closing the window
// loses them, hiding it keeps them.
class frmImport : public PaletteForm {
    Q_OBJECT
public:
    frmImport();

    QWidget* Picture1; // the white box behind the frame
    QPushButton* cmdload;

    // Loads a tile set into the buttons. Any failure ends the loading
    // silently; the buttons filled by then keep their new pictures.
    void cmdload_Click();

protected:
    void Form_Load() override;
    void buttonClicked(int command) override;
};
