#include "desktop/DesktopProgram.h"
#include "document/ScenarioCommands.h"
#include "shell/Forms.h"
#include "shell/ProgramStyle.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    desktop::setUpProgram(desktop::Program::Vellum2);
    vellum::applyProgramStyle(app);
    const std::optional<QString> file =
        desktop::commandLineFile(QStringLiteral("Scenario to open (.vmd)."));
    // The program ends through its exit sequence, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    vellum::Forms::get<frmSplash>();
    // A scenario given by the file manager opens as File > Open opens it,
    // once the splash has made way for the main window.
    if (file)
        QTimer::singleShot(0, [path = *file] { vellum::fileOpenPath(path); });
    return QApplication::exec();
}
