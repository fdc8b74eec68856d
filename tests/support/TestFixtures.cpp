/*
 * Sets up and tears down the application around each window test, and gives free helpers that
 * drive it. The constructor points working files and personal words at the fixture's temporary
 * folder, installs the scripted dialogs and a program-end handler that only sets a flag. The
 * destructor closes every form, lets their queued events run, then removes each of those settings.
 * The canvas helpers send real mouse events to a layout window's Picture1, and settle drains
 * queued events between steps.
 */
#include "TestFixtures.h"

#include "annotations/PersonalWords.h"
#include "annotations/SpellEngine.h"
#include "canvas/PictureBox.h"
#include "canvas/frmLayout.h"
#include "document/WorkingFiles.h"
#include "document/frmNew.h"
#include "document/frmNewMap.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/ProgramEnd.h"
#include "shell/Waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace vellum;

AppFixture::AppFixture() {
    // Reset first, so the folders and dialogs set below sit on fresh state and not on what a
    // previous test left.
    resetAppState();
    WorkingFiles::setFolder(m_dir.path());
    PersonalWords::setFolder(m_dir.path());
    setDialogs(&dialogs);
    setWaitScale(0);
    // The handler captures this; the destructor clears it before the fixture is gone.
    setProgramEndHandler([this] { programEnded = true; });
}

AppFixture::~AppFixture() {
    Forms::destroyAll();
    // Events queued by the closing windows run here, while the scripted dialogs are still
    // installed to answer them.
    settle();
    setDialogs(nullptr);
    setProgramEndHandler({});
    WorkingFiles::resetFolder();
    SpellEngine::resetSearchFolders();
    PersonalWords::resetFolder();
    resetAppState();
}

MDIForm1* AppFixture::main() {
    MDIForm1* form = mainForm();
    form->Show();
    settle();
    return form;
}

frmLayout* AppFixture::newScenarioWithMap(const QString& title) {
    main();
    mainForm()->mnuNew->trigger();
    frmNew* scenario = Forms::find<frmNew>();
    scenario->txtWorking->setText(QStringLiteral("Scenario"));
    scenario->txtAuthor->setText(QStringLiteral("Ann"));
    scenario->txtStarting->setPlainText(QStringLiteral("It begins."));
    // Queued before OK is pressed, because the answer is read while the OK handler runs.
    dialogs.fileAnswers.enqueue(path(QStringLiteral("scenario.vmd")));
    scenario->cmdOk_Click();
    settle();
    frmNewMap* map = Forms::get<frmNewMap>();
    map->Show();
    map->txtMapName->setText(title);
    map->Text1->setPlainText(title);
    map->cmdOK_Click();
    settle();
    frmLayout* layout = layoutTitled(title);
    // Null when no loaded layout window has that caption; the null is returned as is.
    if (layout) {
        layout->Show();
        settle();
    }
    return layout;
}

void pointTo(QWidget* widget, QPoint at) {
    QTest::mouseMove(widget, at + QPoint(1, 1));
    QTest::mouseMove(widget, at);
}

void clickCanvasAt(frmLayout* window, QPoint at) {
    pointTo(window->Picture1, at);
    QTest::mousePress(window->Picture1, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window->Picture1, Qt::LeftButton, {}, at);
}

void dragOnCanvas(frmLayout* window, QPoint from, QPoint to) {
    pointTo(window->Picture1, from);
    QTest::mousePress(window->Picture1, Qt::LeftButton, {}, from);
    QTest::mouseMove(window->Picture1, to);
    QTest::mouseRelease(window->Picture1, Qt::LeftButton, {}, to);
    // Unlike clickCanvasAt, a drag settles by itself before returning.
    settle();
}

QString AppFixture::path(const QString& name) const {
    return QDir(m_dir.path()).filePath(name);
}

frmLayout* layoutTitled(const QString& title) {
    for (const auto& w : app().layoutWindows)
        if (auto* l = qobject_cast<frmLayout*>(w.data());
            l && l->isLoaded() && l->caption() == title)
            return l;
    return nullptr;
}

void settle() {
    // Each round runs the events that the previous round's handlers posted, so chains up to five
    // deep finish.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeDictionary(const QString& folder, const QString& language, const QByteArray& aff,
                     const QList<QByteArray>& words) {
    QDir().mkpath(folder);
    writeAll(QDir(folder).filePath(language + QStringLiteral(".aff")), aff);
    // A count line, then one word per line: the words cat and dog give 2, cat and dog, each
    // followed by a newline.
    QByteArray dic = QByteArray::number(words.size()) + '\n';
    for (const QByteArray& word : words)
        dic += word + '\n';
    writeAll(QDir(folder).filePath(language + QStringLiteral(".dic")), dic);
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}
