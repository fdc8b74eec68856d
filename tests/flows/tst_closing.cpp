#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tiles/frmDungeonTiles.h"
#include "tiles/frmTownship.h"

#include <QMdiSubWindow>
#include <QTest>

using namespace vellum;

// Every child window is closed here as a user closes it: a click on the
// close button of its title bar, or Ctrl+F4 while it is active.
class ClosingTest : public QObject {
    Q_OBJECT
private slots:
    void palettesClearTheirMark_data();
    void palettesClearTheirMark();
};

namespace {

enum class How { CloseButton, CtrlF4 };

void addHowRows(const char* prefix) {
    QTest::newRow(QByteArray(prefix).append(" close button").constData()) << How::CloseButton;
    QTest::newRow(QByteArray(prefix).append(" Ctrl+F4").constData()) << How::CtrlF4;
}

void closeAsUser(Form* form, How how) {
    if (how == How::CloseButton)
        QVERIFY(user_close::clickCloseButton(form));
    else
        user_close::pressCtrlF4(form);
    settle();
}

} // namespace

Q_DECLARE_METATYPE(How)

void ClosingTest::palettesClearTheirMark_data() {
    QTest::addColumn<How>("how");
    addHowRows("palette");
}

void ClosingTest::palettesClearTheirMark() {
    QFETCH(How, how);
    AppFixture fx;
    MDIForm1* m = fx.main();
    for (QAction* item : {m->mnuDungeon, m->mnuTown}) {
        item->trigger();
        settle();
        Form* palette = item == m->mnuDungeon ? static_cast<Form*>(Forms::find<frmDungeonTiles>())
                                              : Forms::find<frmTownship>();
        QVERIFY(palette && palette->isShown());
        closeAsUser(palette, how);
        QVERIFY(item == m->mnuDungeon ? !Forms::isLoaded<frmDungeonTiles>()
                                      : !Forms::isLoaded<frmTownship>());
        QVERIFY(!item->isChecked());
    }
}

VELLUM_TEST(ClosingTest);
#include "tst_closing.moc"
