// Build step: writes a program's icon as PNG files in the sizes of the icon
// theme, <folder>/<size>x<size>/apps/<id>.png, from the same drawing the
// program shows in its windows.
#include "desktop/DesktopProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    // Drawing on images needs no display.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 ||
        (args[1] != QLatin1String("vellum2") && args[1] != QLatin1String("tessera"))) {
        std::fprintf(stderr, "usage: render-icons vellum2|tessera <folder>\n");
        return 2;
    }
    const auto program =
        args[1] == QLatin1String("vellum2") ? desktop::Program::Vellum2 : desktop::Program::Tessera;
    for (int size : desktop::iconSizes()) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString file =
            QStringLiteral("%1/%2.png").arg(folder, desktop::applicationId(program));
        const QImage picture = desktop::iconPicture(program, size);
        if (!QDir().mkpath(folder) || picture.isNull() || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
