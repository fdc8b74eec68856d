#pragma once

#include "tileset/TileSetSurface.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// The tile-set maker's one window: 24 tile slots in the layout of the
// tile-set image, filled from bitmap files, opened from and saved to a
// tile-set image file.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1();

    QLabel* Label1; // the file the set came from or went to
    QGroupBox* Frame1;
    QPushButton* Command1; // "OPEN"
    QPushButton* Command2; // "SAVE"
    QPushButton* Command3; // "EXIT"
    // The surface the set is composed on; it keeps the last opened picture.
    tileset::TileSetSurface PictureImage;

    // Slot k (1..24) is the button Command<24 + k>.
    QToolButton* slotButton(int slot) const;
    QImage slotPicture(int slot) const;

    // Centres the window on the screen; runs when it is first shown, once
    // its frame is known.
    void Form_Load();
    void slotButton_Click(int slot);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setSlotPicture(int slot, const QImage& picture);

    std::array<QToolButton*, tileset::SlotCount> m_buttons{};
    std::array<QImage, tileset::SlotCount> m_pictures;
    bool m_loaded = false;
};
