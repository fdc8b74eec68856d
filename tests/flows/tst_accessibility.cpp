#include "AccessibleSweep.h"
#include "EditorWindows.h"
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "shell/Forms.h"

#include <QHash>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

using namespace vellum;
namespace as = accessible_sweep;

namespace {

// How the sweep reaches a window: the registry loads it, with a scenario and
// a map open so that every window finds what its load reads. A window that
// ends itself once shown (the splash, the system check) is read as its
// constructor made it.
struct Reach {
    std::function<Form*()> load;
    std::function<std::unique_ptr<Form>()> make;
};

template <class T> Form* loadWindow() {
    if constexpr (std::is_same_v<T, frmLayout>)
        return layoutTitled(QStringLiteral("Great Hall"));
    else
        return Forms::get<T>();
}

// Never shown to the user: the stock pictures and scratch boxes.
const QStringList kNeverShown{QStringLiteral("frmIcons")};

QHash<QString, Reach>& windows() {
    static QHash<QString, Reach> all = [] {
        QHash<QString, Reach> list;
        forEachEditorWindow([&list]<class T>(const char* name) {
            list.insert(QString::fromLatin1(name),
                        {&loadWindow<T>, [] { return std::unique_ptr<Form>(new T()); }});
        });
        return list;
    }();
    return all;
}

} // namespace

// Every window of the editor, as a screen reader meets it.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlNamed_data();
    void everyControlNamed();
    void mainWindowIsAWindow();
};

void AccessibilityTest::everyControlNamed_data() {
    QTest::addColumn<QString>("window");
    QStringList names = windows().keys();
    names.sort();
    QVERIFY(names.contains(QStringLiteral("MDIForm1")));
    for (const QString& name : names)
        if (!kNeverShown.contains(name))
            QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::everyControlNamed() {
    QFETCH(QString, window);
    AppFixture fx;
    QVERIFY(fx.newScenarioWithMap(QStringLiteral("Great Hall")));
    const Reach reach = windows().value(window);
    QPointer<Form> form = reach.load();
    if (form && form->isLoaded() && !form->isShown())
        form->Show();
    settle();
    std::unique_ptr<Form> owned;
    if (!form || !form->isLoaded()) {
        owned = reach.make();
        form = owned.get();
    }

    // The window by its caption, reached from the application.
    QWidget* frame = form->frame();
    if (form->isLoaded()) {
        QAccessibleInterface* reached = as::reachFromApplication(frame);
        QVERIFY2(reached, "not reachable from the application");
        const QAccessible::Role role = reached->role();
        QVERIFY2(role == QAccessible::Window || role == QAccessible::Dialog,
                 qPrintable(as::roleName(role)));
        QVERIFY(!reached->text(QAccessible::Name).trimmed().isEmpty());
        if (!form->caption().isEmpty())
            QCOMPARE(reached->text(QAccessible::Name), form->caption());
    }

    const QStringList unnamed = as::unnamedControls(form);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void AccessibilityTest::mainWindowIsAWindow() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    QAccessibleInterface* iface = as::reachFromApplication(m);
    QVERIFY(iface);
    QCOMPARE(as::roleName(iface->role()), as::roleName(QAccessible::Window));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Harrowgate - The Vellum System 2"));
    // Its menus, tool bar and status bar are still in it.
    QStringList roles;
    for (int i = 0; i < iface->childCount(); ++i)
        roles << as::roleName(iface->child(i)->role());
    QVERIFY2(roles.contains(QStringLiteral("MenuBar")), qPrintable(roles.join(',')));
    QVERIFY2(roles.contains(QStringLiteral("ToolBar")), qPrintable(roles.join(',')));
}

VELLUM_TEST(AccessibilityTest);
#include "tst_accessibility.moc"
