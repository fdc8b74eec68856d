#pragma once

#include "shell/Form.h"

#include <QHash>
#include <QImage>
#include <optional>

class QAction;
class QGroupBox;
class QToolButton;

// A floating palette of tile buttons in a frame. A right-button release over
// a frame made by makeFrame pops the Show menu up; closing the window clears
// its Show-menu mark, if it has one. Selecting a tile makes it the current
// tile of the Information box.
class PaletteForm : public vellum::Form {
    Q_OBJECT
public:
    // A tile button: its number, column and row in the grid, and tooltip.
    struct Place {
        int command;
        int column;
        int row;
        const char* tip;
    };

    QGroupBox* Frame1;

    // The button picture of Command<n>.
    QImage buttonPicture(int command) const;
    QToolButton* button(int command) const;

    // A tile chosen: the current tile (unless null), tool kind "TileSet",
    // and the status mode (unless empty). A closed Information box comes back.
    static void selectTile(const QImage& picture, const QString& statusMode);

protected:
    PaletteForm(const char* name, QAction* menuItem);
    // The frame holding the buttons; a right-button release over it pops the
    // Show menu up.
    void makeFrame(QWidget* parent, const QString& caption, const QRect& geometry);
    QToolButton* addTileButton(QWidget* parent, int command, int column, int row,
                               const QString& tip, const QImage& picture);
    // A new picture for a button; its face shows the picture's middle.
    void setButtonPicture(int command, const QImage& picture);
    // A white box (the system window colour) that holds the frame.
    static QWidget* whiteBox(QWidget* parent, const QRect& geometry);
    // Asks for a picture file through the shared file dialog (empty file
    // name, this filter) and loads it, in any format the loader reads.
    // Nothing when the dialog is cancelled or the picture cannot be read:
    // the import windows end their loading silently then.
    static std::optional<QImage> choosePicture(const QString& filter);
    // Left edge to the frame's edge, the top as designed.
    void placeAtLeftEdge(int designTop);
    // The client area's top-left corner to a place in the workspace.
    void placeClientAt(int left, int top);
    bool Form_QueryUnload(vellum::UnloadMode mode) override;
    virtual void buttonClicked(int command) = 0;

private:
    QAction* m_menuItem;
    QHash<int, QToolButton*> m_buttons;
    QHash<int, QImage> m_pictures;
};
