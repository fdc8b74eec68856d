/*
 * Checks tessera's window from the outside. Opening a tile set by passing its path must leave the
 * window exactly as opening it through the OPEN button does, for a good file, a missing one and
 * one that is not a picture. Every control must also be reachable and named for accessibility.
 * shownBy captures the label, the 24 slot pictures, the surface size and the messages, so that two
 * runs can be compared.
 */
#include "AccessibleSweep.h"
#include "ScriptedTesseraDialogs.h"
#include "TestRegistry.h"
#include "TileSetFixtures.h"

#include "tessera/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace as = accessible_sweep;

namespace {

// What the window shows after an open.
struct Shown {
    QString label;
    QList<QImage> tiles;
    QSize surface;
    QStringList messages;
};

Shown shownBy(const Form1& window, const ScriptedTesseraDialogs& dialogs) {
    Shown shown{window.Label1->text(), {}, window.PictureImage.size(), {}};
    for (int slot = 1; slot <= 24; ++slot)
        shown.tiles << window.slotPicture(slot).convertToFormat(QImage::Format_RGB32);
    for (const tessera::MessageRequest& m : dialogs.messages)
        shown.messages << m.title + ": " + m.text;
    return shown;
}

} // namespace

// tessera on the desktop: a tile set named on the command line, and the
// window as a screen reader meets it.
class TesseraDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void commandLineOpensAsOpen_data();
    void commandLineOpensAsOpen();
    void everyControlNamed();
};

void TesseraDesktopTest::commandLineOpensAsOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("tile set") << "dungeon.vts" << true;
    QTest::newRow("missing file") << "gone.vts" << false;
    QTest::newRow("not a picture") << "text.vts" << false;
}

void TesseraDesktopTest::commandLineOpensAsOpen() {
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The missing-file row writes nothing, so its path does not exist.
    if (name == QLatin1String("dungeon.vts"))
        QVERIFY(paintedTileSet().save(path, "BMP"));
    if (name == QLatin1String("text.vts")) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("a tile set, it says");
    }

    Shown byButton;
    {
        ScriptedTesseraDialogs dialogs;
        Form1 window;
        window.show();
        dialogs.fileAnswers.enqueue(path);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        byButton = shownBy(window, dialogs);
    }
    ScriptedTesseraDialogs dialogs;
    Form1 window;
    window.show();
    window.openTileSet(path);
    const Shown byName = shownBy(window, dialogs);
    // No file dialog: the name alone is used.
    QVERIFY(dialogs.opens.isEmpty());
    QCOMPARE(byName.label, byButton.label);
    QCOMPARE(byName.messages, byButton.messages);
    QCOMPARE(byName.surface, byButton.surface);
    QVERIFY(byName.tiles == byButton.tiles);
    // The label shows the path exactly when the file opened.
    QCOMPARE(byName.label == path, opens);
    // A file that cannot be read is reported, naming it.
    QCOMPARE(byName.messages.size(), opens ? 0 : 1);
    if (!opens)
        QVERIFY2(byName.messages.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(byName.messages.first()));
}

void TesseraDesktopTest::everyControlNamed() {
    ScriptedTesseraDialogs dialogs;
    Form1 window;
    window.show();
    QAccessibleInterface* reached = as::reachFromApplication(&window);
    QVERIFY(reached);
    QCOMPARE(as::roleName(reached->role()), as::roleName(QAccessible::Window));
    QCOMPARE(reached->text(QAccessible::Name), QStringLiteral("tessera"));
    const QStringList unnamed = as::unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

VELLUM_TEST(TesseraDesktopTest);
#include "tst_desktop.moc"
