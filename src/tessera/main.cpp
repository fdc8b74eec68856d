#include "desktop/DesktopProgram.h"
#include "tessera/Form1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    desktop::setUpProgram(desktop::Program::Tessera);
    const std::optional<QString> file =
        desktop::commandLineFile(QStringLiteral("Tile set to open (.vts)."));
    Form1 window;
    window.show();
    // A tile set given by the file manager opens as OPEN opens it, once the
    // window is up.
    if (file)
        QTimer::singleShot(0, &window, [&window, path = *file] { window.openTileSet(path); });
    return QApplication::exec();
}
