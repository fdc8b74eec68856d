#include "TestFixtures.h"
#include "TestRegistry.h"

#include "annotations/frmBasic.h"
#include "annotations/frmFoot.h"
#include "annotations/frmFootEdit.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "output/frmPaper.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tiles/frmDoptions.h"
#include "tiles/frmStairs.h"
#include "tools/frmDice.h"

#include <QGroupBox>
#include <QMdiSubWindow>
#include <QTest>

using namespace vellum;

// Child windows whose outer size is given have a frame of that size, title
// bar and border included, unless a control would be cut off: then the
// frame is just large enough to show every control whole.
class WindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void outerSizes_data();
    void outerSizes();
};

namespace {

Form* loadWindow(const QString& name) {
    if (name == "frmLayout")
        return Forms::loadNew<frmLayout>();
    if (name == "frmInfo")
        return Forms::get<frmInfo>();
    if (name == "frmDoptions")
        return Forms::get<frmDoptions>();
    if (name == "frmStairs")
        return Forms::get<frmStairs>();
    if (name == "frmDice")
        return Forms::get<frmDice>();
    if (name == "frmFoot")
        return Forms::get<frmFoot>();
    if (name == "frmFootEdit")
        return Forms::get<frmFootEdit>();
    if (name == "frmBasic")
        return Forms::get<frmBasic>();
    return Forms::get<frmPaper>();
}

// The visible controls of a window (group boxes hold controls, they are
// not controls themselves), in the window's coordinates.
QList<QRect> controlRects(QWidget* form) {
    QList<QRect> rects;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || qobject_cast<QGroupBox*>(w))
            continue;
        // Only outermost controls: the parts of a control are not controls.
        bool inControl = false;
        for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
            inControl |= !qobject_cast<QGroupBox*>(p);
        if (!inControl)
            rects.append(QRect(w->mapTo(form, QPoint(0, 0)), w->size()));
    }
    return rects;
}

} // namespace

void WindowFrameTest::outerSizes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("outer");
    QTest::newRow("layout") << "frmLayout" << QSize(743, 747);
    QTest::newRow("information") << "frmInfo" << QSize(243, 204);
    QTest::newRow("doors") << "frmDoptions" << QSize(258, 142);
    QTest::newRow("stairs") << "frmStairs" << QSize(294, 197);
    QTest::newRow("dice") << "frmDice" << QSize(267, 242);
    QTest::newRow("paper") << "frmPaper" << QSize(123, 107);
    QTest::newRow("footnotes") << "frmFoot" << QSize(482, 422);
    QTest::newRow("footnote edit") << "frmFootEdit" << QSize(496, 420);
    QTest::newRow("basic text") << "frmBasic" << QSize(299, 93);
}

void WindowFrameTest::outerSizes() {
    QFETCH(QString, window);
    QFETCH(QSize, outer);
    AppFixture fx;
    fx.main();
    Form* form = loadWindow(window);
    form->Show();
    settle();
    const QSize frame = form->subWindow()->size();
    const QRect client(QPoint(0, 0), form->size());
    QVERIFY(frame.width() >= outer.width() && frame.height() >= outer.height());
    int right = 0;
    int bottom = 0;
    for (const QRect& control : controlRects(form)) {
        QVERIFY2(client.contains(control), qPrintable(window));
        right = std::max(right, control.right() + 1);
        bottom = std::max(bottom, control.bottom() + 1);
    }
    // A frame larger than given is as large as the controls need, no more.
    if (frame.width() > outer.width())
        QCOMPARE(right, client.width());
    if (frame.height() > outer.height())
        QCOMPARE(bottom, client.height());
}

VELLUM_TEST(WindowFrameTest);
#include "tst_frames.moc"
