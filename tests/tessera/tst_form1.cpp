/*
 * Drives tessera's main window through real clicks with scripted file dialogs, and checks what it
 * shows, saves and reports. Maker builds a shown window with its own dialogs and temporary folder.
 * Its fill, open and save helpers queue the dialog answer before clicking the button that asks for
 * it. Expected pictures come from slotTile, paintedTileSet and expectedBlankTile, and saved files
 * are read back through the tile-set picture reader in RGB32 so they compare pixel by pixel. The
 * last two tests run the real event loop to see the program end.
 */
#include "ScriptedTesseraDialogs.h"
#include "TestImages.h"
#include "TestRegistry.h"
#include "TileSetFixtures.h"

#include "tessera/Form1.h"
#include "tileset/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// The filter the window is expected to pass for tile sets, in description|pattern pairs.
const QString kTileSetFilter = QStringLiteral("Vellum Tiles (*.vts)|*.vts|*.*");

// White, with a light-grey line along the top and left edges.
QImage expectedBlankTile() {
    QImage tile = solidImage({30, 30}, Qt::white);
    // Pixel (0, 0) lies on both lines and is set twice to the same grey.
    for (int i = 0; i < 30; ++i) {
        tile.setPixel(i, 0, qRgb(229, 227, 227));
        tile.setPixel(0, i, qRgb(229, 227, 227));
    }
    return tile;
}

QImage readImage(const QString& path) {
    return tileset::readPicture(path).image.convertToFormat(QImage::Format_RGB32);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed QVERIFY returns from this helper only; the failure is recorded and the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A bitmap of `picture`, padded at its end to `length` bytes when given.
void writeBitmapFile(const QString& path, const QImage& picture, qint64 length = 0) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(tileset::writeBitmap(picture, &buffer).ok);
    QByteArray bytes = buffer.data();
    // The padding can only grow the file: a length shorter than the bitmap fails here.
    QVERIFY(length == 0 || length >= bytes.size());
    if (length > 0)
        bytes.append(QByteArray(length - bytes.size(), '\0'));
    writeBytes(path, bytes);
}

// The window as the program starts it, with scripted dialogs and a folder.
struct Maker {
    ScriptedTesseraDialogs dialogs;
    QTemporaryDir dir;
    Form1 window;

    Maker() { window.show(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    void fillSlot(int slot, const std::optional<QString>& file) {
        // Each answer is queued before the click because the click's handler reads it from the
        // queue while it runs; nullopt makes the dialog cancel.
        dialogs.fileAnswers.enqueue(file);
        QTest::mouseClick(window.slotButton(slot), Qt::LeftButton);
    }
    void open(const std::optional<QString>& file) {
        dialogs.fileAnswers.enqueue(file);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
    }
    void save(const std::optional<QString>& file) {
        dialogs.fileAnswers.enqueue(file);
        QTest::mouseClick(window.Command2, Qt::LeftButton);
    }
    bool allSlotsBlankFrom(int index) const {
        // The index counts positions in visitOrder, not slot numbers; 0 checks every slot.
        for (std::size_t i = std::size_t(index); i < tileset::SlotCount; ++i)
            if (window.slotPicture(tileset::visitOrder()[i]) != expectedBlankTile())
                return false;
        return true;
    }
};

} // namespace

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void startsBlankUntitledAndCentred();
    void saveRightAfterStartWritesBlankCells();
    void slotFileLengthLimit_data();
    void slotFileLengthLimit();
    void slotKeepsItsPictureWhole();
    void unreadableSlotFileIsReported();
    void openFillsTheSlotsAndSaveWritesThemBack();
    void openedPictureStaysAroundTheCells();
    void slotPicturesOfOtherSizes();
    void tooSmallTileSetFillsTheEarlierRows();
    void unreadableTileSetChangesNothing_data();
    void unreadableTileSetChangesNothing();
    void cancelledDialogsChangeNothing();
    void saveFailureIsReportedWithFileAndReason();
    void nameWithoutExtensionIsKept();
    void exitEndsTheProgram();
    void closingTheWindowEndsTheProgram();
};

void Form1Test::startsBlankUntitledAndCentred() {
    Maker m;
    Form1& w = m.window;
    QCOMPARE(w.windowTitle(), QString());
    QCOMPARE(w.size(), QSize(137, 426));
    QCOMPARE(w.Label1->text(), QStringLiteral("Untitled"));
    QCOMPARE(w.Label1->geometry(), QRect(8, 8, 97, 17));
    QCOMPARE(w.Frame1->title(), QStringLiteral("Tessera"));
    QCOMPARE(w.Frame1->geometry(), QRect(0, 32, 137, 345));
    QCOMPARE(w.Command1->text(), QStringLiteral("OPEN"));
    QCOMPARE(w.Command2->text(), QStringLiteral("SAVE"));
    QCOMPARE(w.Command3->text(), QStringLiteral("EXIT"));
    QCOMPARE(w.Command3->geometry(), QRect(0, 408, 137, 17));
    QCOMPARE(w.Frame1->findChildren<QToolButton*>().size(), 24);
    // Buttons Command25 to Command48 stand in three columns of eight, 40 pixels apart and 41 wide,
    // so neighbours share an edge pixel: slot 10 is cell (1, 1) at (48, 56).
    for (int slot = 1; slot <= 24; ++slot) {
        QToolButton* b =
            w.Frame1->findChild<QToolButton*>(QStringLiteral("Command%1").arg(24 + slot));
        QCOMPARE(b, w.slotButton(slot));
        const QPoint cell((slot - 1) / 8, (slot - 1) % 8);
        QCOMPARE(b->geometry(), QRect(8 + 40 * cell.x(), 16 + 40 * cell.y(), 41, 41));
        QCOMPARE(w.slotPicture(slot), expectedBlankTile());
    }
    const QSize screen = w.screen()->geometry().size();
    const QSize outer = w.frameGeometry().size();
    // Centred by the outer frame, title bar included, on the window's own screen.
    QCOMPARE(w.frameGeometry().topLeft(),
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
}

void Form1Test::saveRightAfterStartWritesBlankCells() {
    Maker m;
    const QString file = m.path("blank.vts");
    m.save(file);
    QCOMPARE(m.dialogs.saves.size(), 1);
    QCOMPARE(m.dialogs.saves[0].filter, kTileSetFilter);
    QCOMPARE(m.dialogs.saves[0].fileName, QString());
    // The save request asks for no overwrite confirmation.
    QVERIFY(!m.dialogs.saves[0].confirmOverwrite);
    const QImage saved = readImage(file);
    QCOMPARE(saved.size(), QSize(90, 240));
    for (int slot = 1; slot <= 24; ++slot)
        QCOMPARE(saved.copy(QRect(tileset::cellOrigin(slot), QSize(30, 30))), expectedBlankTile());
    QCOMPARE(m.window.Label1->text(), file);
    QVERIFY(m.dialogs.messages.isEmpty());
}

void Form1Test::slotFileLengthLimit_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("accepted");
    // Two rows on either side of the limit, one byte apart.
    QTest::newRow("65000 bytes") << qint64(65000) << true;
    QTest::newRow("65001 bytes") << qint64(65001) << false;
}

void Form1Test::slotFileLengthLimit() {
    QFETCH(qint64, length);
    QFETCH(bool, accepted);
    Maker m;
    const QString file = m.path("tile.bmp");
    // The same picture is padded to the row's length, so only the file size differs between the
    // rows.
    writeBitmapFile(file, slotTile(5), length);
    QCOMPARE(QFileInfo(file).size(), length);
    m.fillSlot(9, file);
    QCOMPARE(m.dialogs.opens.size(), 1);
    QCOMPARE(m.dialogs.opens[0].filter, QStringLiteral("Bitmap (*.bmp)|*.bmp|All Files (*.*)|*.*"));
    QCOMPARE(m.dialogs.opens[0].fileName, QString());
    QCOMPARE(m.window.slotPicture(9).convertToFormat(QImage::Format_RGB32),
             accepted ? slotTile(5) : expectedBlankTile());
    if (accepted) {
        QVERIFY(m.dialogs.messages.isEmpty());
    } else {
        QCOMPARE(m.dialogs.messages.size(), 1);
        QCOMPARE(m.dialogs.messages[0].text, QStringLiteral("The file is too large to open."));
        QCOMPARE(m.dialogs.messages[0].title, QStringLiteral("tessera"));
    }
    // Filling a slot, accepted or not, leaves the file name shown unchanged.
    QCOMPARE(m.window.Label1->text(), QStringLiteral("Untitled"));
}

// The slot keeps the picture at its own size, in any format the loader
// reads; filling it again keeps only the second picture.
void Form1Test::slotKeepsItsPictureWhole() {
    Maker m;
    const QImage large = patternedImage({60, 60});
    writeBitmapFile(m.path("large.bmp"), large);
    m.fillSlot(12, m.path("large.bmp"));
    QCOMPARE(m.window.slotPicture(12).convertToFormat(QImage::Format_RGB32), large);
    // The 60 x 60 picture is kept whole while the button shows it at 35 x 35.
    QCOMPARE(m.window.slotButton(12)->iconSize(), QSize(35, 35));

    const QImage other = solidImage({30, 30}, QColor(20, 120, 40));
    QVERIFY(other.save(m.path("other.png"), "PNG"));
    m.fillSlot(12, m.path("other.png"));
    QCOMPARE(m.window.slotPicture(12).convertToFormat(QImage::Format_RGB32), other);
    QVERIFY(m.dialogs.messages.isEmpty());
    QCOMPARE(m.window.Label1->text(), QStringLiteral("Untitled"));
}

void Form1Test::unreadableSlotFileIsReported() {
    Maker m;
    writeBytes(m.path("notes.bmp"), "not a picture");
    m.fillSlot(3, m.path("notes.bmp"));
    // A file that holds no picture leaves the slot blank and produces one message naming the file
    // in native separators.
    QCOMPARE(m.window.slotPicture(3), expectedBlankTile());
    QCOMPARE(m.dialogs.messages.size(), 1);
    QCOMPARE(m.dialogs.messages[0].title, QStringLiteral("tessera"));
    QVERIFY(m.dialogs.messages[0].text.contains(QDir::toNativeSeparators(m.path("notes.bmp"))));
}

// OPEN of a tile set fills every slot and names the file; SAVE then writes
// the same cells back.
void Form1Test::openFillsTheSlotsAndSaveWritesThemBack() {
    Maker m;
    const QString file = m.path("dungeon.vts");
    // A BMP saved under the .vts name.
    QVERIFY(paintedTileSet().save(file, "BMP"));
    m.open(file);
    QCOMPARE(m.dialogs.opens[0].filter, kTileSetFilter);
    QCOMPARE(m.dialogs.opens[0].fileName, QString());
    QCOMPARE(m.window.Label1->text(), file);
    for (int slot = 1; slot <= 24; ++slot)
        QCOMPARE(m.window.slotPicture(slot).convertToFormat(QImage::Format_RGB32), slotTile(slot));
    m.save(m.path("copy.vts"));
    // The copy matches the painted set entirely, the pattern outside the cells included.
    QCOMPARE(readImage(m.path("copy.vts")), paintedTileSet());
    QCOMPARE(m.window.Label1->text(), m.path("copy.vts"));
    QVERIFY(m.dialogs.messages.isEmpty());
}

// After OPEN of a 120 x 300 picture every SAVE writes 120 x 300: the cells in
// the top-left corner, the opened picture elsewhere and in the band a smaller
// slot picture leaves.
void Form1Test::openedPictureStaysAroundTheCells() {
    Maker m;
    const QImage opened = paintedTileSet({120, 300});
    QVERIFY(opened.save(m.path("big.vts"), "BMP"));
    m.open(m.path("big.vts"));
    // Slot 11's cell is at (30, 60), column 1 row 2; the 20 x 20 red picture covers x 30 to 49 and
    // y 60 to 79 of it.
    writeBitmapFile(m.path("small.bmp"), solidImage({20, 20}, Qt::red));
    m.fillSlot(11, m.path("small.bmp"));
    m.save(m.path("saved.vts"));
    const QImage saved = readImage(m.path("saved.vts"));
    QImage expected = opened;
    for (int y = 60; y < 80; ++y)
        for (int x = 30; x < 50; ++x)
            expected.setPixel(x, y, qRgb(255, 0, 0));
    // Everything else must equal the opened picture, so the save keeps its 120 x 300 size and the
    // pattern beyond the 90 x 240 cells.
    QCOMPARE(saved, expected);
    // The band of slot 11 shows the opened picture, not the new cell.
    QCOMPARE(saved.pixel(55, 85), opened.pixel(55, 85));
}

// A 40 x 40 picture reaches into later cells only where their pictures are
// smaller; one at the bottom right is cut off at the edge.
void Form1Test::slotPicturesOfOtherSizes() {
    Maker m;
    writeBitmapFile(m.path("large.bmp"), solidImage({40, 40}, Qt::red));
    writeBitmapFile(m.path("small.bmp"), solidImage({20, 20}, Qt::green));
    m.fillSlot(1, m.path("large.bmp"));
    m.fillSlot(2, m.path("small.bmp"));
    m.fillSlot(24, m.path("large.bmp"));
    m.save(m.path("sizes.vts"));
    // Cells: slot 1 at (0, 0), slot 2 at (0, 30), slot 9 at (30, 0), slot 10 at (30, 30), slot 24
    // at (60, 210).
    const QImage saved = readImage(m.path("sizes.vts"));
    // With no tile set opened, the part of a band that no picture covers shows the window's button
    // colour.
    const QColor buttonFace = m.window.palette().color(QPalette::Button);
    QCOMPARE(saved.size(), QSize(90, 240));
    QCOMPARE(saved.copy(30, 0, 30, 30), expectedBlankTile());  // slot 9 covers it
    QCOMPARE(QColor(saved.pixel(5, 35)), QColor(Qt::green));   // slot 2 itself
    QCOMPARE(QColor(saved.pixel(25, 35)), QColor(Qt::red));    // overflow in slot 2's band
    QCOMPARE(QColor(saved.pixel(25, 45)), buttonFace);         // the rest of the band
    QCOMPARE(saved.copy(30, 30, 30, 30), expectedBlankTile()); // slot 10 covers it
    QCOMPARE(saved.copy(60, 210, 30, 30), solidImage({30, 30}, Qt::red));
}

void Form1Test::tooSmallTileSetFillsTheEarlierRows() {
    Maker m;
    const QString file = m.path("short.vts");
    // A 90 x 100 file holds three whole rows of 30-pixel cells, nine cells in all, which the test
    // expects to be the first nine of visitOrder.
    QVERIFY(paintedTileSet().copy(0, 0, 90, 100).save(file, "BMP"));
    m.open(file);
    for (int i = 0; i < 9; ++i) {
        const int slot = tileset::visitOrder()[std::size_t(i)];
        QCOMPARE(m.window.slotPicture(slot).convertToFormat(QImage::Format_RGB32), slotTile(slot));
    }
    QVERIFY(m.allSlotsBlankFrom(9));
    QCOMPARE(m.window.Label1->text(), file);
    // The short file is still taken and named, with one message about it.
    QCOMPARE(m.dialogs.messages.size(), 1);
    QCOMPARE(m.dialogs.messages[0].title, QStringLiteral("tessera"));
    QVERIFY(m.dialogs.messages[0].text.contains(QDir::toNativeSeparators(file)));
}

void Form1Test::unreadableTileSetChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    // 500 repeated bytes that form no picture.
    QTest::newRow("not a picture") << QByteArray(500, '\x42') << "could not be opened";
    // Only a header: its rows need (16000 x 24 + 31) / 32 x 4 = 48000 bytes, so it declares
    // 768000000 pixel bytes that are not there.
    QTest::newRow("16000 x 16000 pixels") << bitmapHeader({16000, 16000}, 24) << "too large";
}

// A file the loader cannot read, or a picture too large to decode, is
// reported and changes nothing: not the label, the slots or the surface.
void Form1Test::unreadableTileSetChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    Maker m;
    writeBytes(m.path("broken.vts"), bytes);
    m.open(m.path("broken.vts"));
    QCOMPARE(m.dialogs.messages.size(), 1);
    QCOMPARE(m.dialogs.messages[0].title, QStringLiteral("tessera"));
    QVERIFY(m.dialogs.messages[0].text.contains(QDir::toNativeSeparators(m.path("broken.vts"))));
    QVERIFY(m.dialogs.messages[0].text.contains(says));
    // Nothing changes: the label, every slot and the 90 x 240 surface stay as they were at start.
    QCOMPARE(m.window.Label1->text(), QStringLiteral("Untitled"));
    QVERIFY(m.allSlotsBlankFrom(0));
    QCOMPARE(m.window.PictureImage.size(), QSize(90, 240));
}

void Form1Test::cancelledDialogsChangeNothing() {
    Maker m;
    writeBitmapFile(m.path("tile.bmp"), slotTile(4));
    m.fillSlot(1, m.path("tile.bmp"));
    m.fillSlot(1, std::nullopt);
    m.open(std::nullopt);
    m.save(std::nullopt);
    // Two slot fills and OPEN each asked for a file to open; the cancelled ones changed nothing.
    QCOMPARE(m.dialogs.opens.size(), 3);
    QCOMPARE(m.dialogs.saves.size(), 1);
    QCOMPARE(m.window.slotPicture(1).convertToFormat(QImage::Format_RGB32), slotTile(4));
    QCOMPARE(m.window.Label1->text(), QStringLiteral("Untitled"));
    // No file was written: the folder holds only the bitmap the test made.
    QCOMPARE(QDir(m.dir.path()).entryList(QDir::Files), QStringList{"tile.bmp"});
    QVERIFY(m.dialogs.messages.isEmpty());
}

void Form1Test::saveFailureIsReportedWithFileAndReason() {
    Maker m;
    // The folder does not exist, so writing the file must fail.
    const QString file = m.path("no such folder/set.vts");
    m.save(file);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(m.window.Label1->text(), QStringLiteral("Untitled"));
    QCOMPARE(m.dialogs.messages.size(), 1);
    const tessera::MessageRequest& message = m.dialogs.messages[0];
    QCOMPARE(message.title, QStringLiteral("tessera"));
    QVERIFY(message.text.contains(QDir::toNativeSeparators(file)));
    // The message carries the reason for the failure as well as the file.
    QVERIFY(message.text.contains(QStringLiteral("No such file or directory")));
}

void Form1Test::nameWithoutExtensionIsKept() {
    Maker m;
    writeBitmapFile(m.path("tile.bmp"), slotTile(7));
    m.fillSlot(7, m.path("tile.bmp"));
    // Saved without an extension; the name stays as given, with nothing added.
    m.save(m.path("caves"));
    QCOMPARE(QDir(m.dir.path()).entryList(QDir::Files), QStringList({"caves", "tile.bmp"}));

    // A second window, made while the first still lives, opens the saved file.
    Maker again;
    again.open(m.path("caves"));
    QCOMPARE(again.window.slotPicture(7).convertToFormat(QImage::Format_RGB32), slotTile(7));
    QVERIFY(again.dialogs.messages.isEmpty());
}

namespace {
// Runs the program's event loop, does `action` from it, and returns the
// loop's exit code: 0 when the program ended, 1 when it was still running
// after five seconds.
int runProgramAndDo(const std::function<void()>& action) {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // After five seconds the loop gives up and exec returns 1.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    // Zero delay: the action runs once the loop below has started, so the program can end that
    // loop.
    QTimer::singleShot(0, action);
    // exec returns when the loop is quit; both timers are destroyed on return, so giveUp cannot
    // fire in a later test.
    return QCoreApplication::exec();
}
} // namespace

void Form1Test::exitEndsTheProgram() {
    Maker m;
    // The EXIT click happens inside the running loop, which the program must end before five
    // seconds pass.
    QCOMPARE(runProgramAndDo([&m] { QTest::mouseClick(m.window.Command3, Qt::LeftButton); }), 0);
    QVERIFY(!m.window.isVisible());
}

// The close box ends the program as well, without a question.
void Form1Test::closingTheWindowEndsTheProgram() {
    Maker m;
    // close() sends the window the same close request the close box does.
    QCOMPARE(runProgramAndDo([&m] { m.window.close(); }), 0);
    QVERIFY(!m.window.isVisible());
    QVERIFY(m.dialogs.messages.isEmpty());
}

VELLUM_TEST(Form1Test);
#include "tst_form1.moc"
