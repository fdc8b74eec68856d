#include "TestRegistry.h"

#include "tessera/QtDialogs.h"

#include <QTest>

// The real file dialogs get Qt name filters whose patterns list the files
// the filter text promises: "*.*" every file, those without an extension too.
class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void nameFilters_data();
    void nameFilters();
};

void QtDialogsTest::nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("tile sets") << "Vellum Tiles (*.vts)|*.vts|*.*"
                               << QStringList{"Vellum Tiles (*.vts)", "*.* (*)"};
    QTest::newRow("bitmaps") << "Bitmap (*.bmp)|*.bmp|All Files (*.*)|*.*"
                             << QStringList{"Bitmap (*.bmp)", "All Files (*)"};
}

void QtDialogsTest::nameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(tessera::QtDialogs::nameFilters(filter), expected);
}

VELLUM_TEST(QtDialogsTest);
#include "tst_qtdialogs.moc"
