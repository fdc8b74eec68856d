/*
 * Builds a tile set in tessera's Form1, then loads it into the editor's Import palette and stamps
 * one tile, checking the pictures survive the round trip. Both ScriptedTesseraDialogs and the
 * fixture's dialogs answer file prompts from queues, so each path is queued just before the click
 * that asks for it. The tessera part sits in its own scope, which ends its scripted dialogs and
 * Form1 before the editor part starts.
 */
#include "ScriptedTesseraDialogs.h"
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "TileSetFixtures.h"

#include "canvas/PictureBox.h"
#include "canvas/frmLayout.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tessera/Form1.h"
#include "tiles/frmImport.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace vellum;

class TileSetRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void madeInTesseraStampedInTheEditor();
};

// A game master fills tessera's 24 slots from small bitmaps with magenta
// corners, saves the set, loads it into the editor's Import Tile Set palette
// and stamps one of its tiles on a map.
void TileSetRoundTripTest::madeInTesseraStampedInTheEditor() {
    AppFixture fx;
    const QString tileSet = fx.path("deck.vts");
    {
        ScriptedTesseraDialogs tesseraDialogs;
        Form1 maker;
        maker.show();
        // Each slot gets its own bitmap file, queued as the answer to the file prompt its button
        // opens.
        for (int slot = 1; slot <= 24; ++slot) {
            const QString bitmap = fx.path(QStringLiteral("tile%1.bmp").arg(slot));
            QVERIFY(slotTile(slot).save(bitmap, "BMP"));
            tesseraDialogs.fileAnswers.enqueue(bitmap);
            QTest::mouseClick(maker.slotButton(slot), Qt::LeftButton);
        }
        tesseraDialogs.fileAnswers.enqueue(tileSet);
        QTest::mouseClick(maker.Command2, Qt::LeftButton);
        // No message box at all means both the loading and the save went through.
        QVERIFY(tesseraDialogs.messages.isEmpty());
    }

    frmLayout* map = fx.newScenarioWithMap(QStringLiteral("Deck"));
    QVERIFY(map);
    MDIForm1* m = mainForm();
    m->mnuImport->trigger();
    frmImport* palette = Forms::find<frmImport>();
    fx.dialogs.fileAnswers.enqueue(tileSet);
    QTest::mouseClick(palette->cmdload, Qt::LeftButton);
    // The imported tiles sit after the 24 stock buttons, so slot k is on button 24 + k.
    for (int slot = 1; slot <= 24; ++slot)
        QCOMPARE(palette->buttonPicture(24 + slot), slotTile(slot));

    // 24 + 9 = 33.
    QTest::mouseClick(palette->button(33), Qt::LeftButton); // slot 9
    const QImage before = map->Picture1->image();
    clickCanvasAt(map, {130, 40});
    // The click at (130, 40) lands in the 30-pixel cell whose top-left is (120, 30).
    const QImage stamped = map->Picture1->image().copy(120, 30, 30, 30);
    QImage expected = slotTile(9);
    // Three corners of the expected cell take the canvas pixel from before the stamp, for example
    // (29, 0) from (149, 30); the top-left corner keeps the tile's own pixel.
    for (QPoint corner : {QPoint(29, 0), QPoint(0, 29), QPoint(29, 29)})
        expected.setPixel(corner, before.pixel(corner + QPoint(120, 30)));
    QCOMPARE(stamped, expected);
}

VELLUM_TEST(TileSetRoundTripTest);
#include "tst_tilesetroundtrip.moc"
