/*
 * Maps tile-set slots to their 30-pixel cells, filled column by column, and cuts cells and button
 * faces out of loaded images. cutCells walks visitOrder and stops at the first cell that cutCell
 * cannot take.
 */
#include "tileset/TileSetImage.h"

namespace tileset {

QPoint cellOrigin(int slot) {
    // Slot 10: (10 - 1) / 8 = 1 and (10 - 1) % 8 = 1, so its cell starts at (30, 30).
    return {CellSize * ((slot - 1) / Rows), CellSize * ((slot - 1) % Rows)};
}

std::array<int, SlotCount> visitOrder() {
    std::array<int, SlotCount> order{};
    int i = 0;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            order[i++] = column * Rows + row + 1;
    return order;
}

std::optional<QImage> cutCell(const QImage& image, int slot) {
    const QPoint origin = cellOrigin(slot);
    const QRect cell(origin, QSize(CellSize, CellSize));
    if (image.isNull() || !image.rect().contains(cell))
        return std::nullopt;
    return image.copy(cell);
}

QList<Cell> cutCells(const QImage& image) {
    QList<Cell> cells;
    for (int slot : visitOrder()) {
        std::optional<QImage> picture = cutCell(image, slot);
        if (!picture)
            break;
        cells.append({slot, *picture});
    }
    return cells;
}

QImage middleOf(const QImage& picture, QSize face) {
    const QSize shown = picture.size().boundedTo(face);
    // A 40 × 40 picture on a 30 × 30 face shows the 30 × 30 square from corner (5, 5). A 20 × 20
    // picture gives corner (0, 0) and is shown whole.
    const QPoint corner((picture.width() - shown.width()) / 2,
                        (picture.height() - shown.height()) / 2);
    return picture.copy(QRect(corner, shown));
}

} // namespace tileset
