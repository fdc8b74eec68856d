/*
 * Gives either program its desktop identity. programName picks the command name, applicationId
 * prefixes it into a reverse-DNS id, and iconPicture renders the program's SVG resource at one
 * size, which programIcon repeats for every size in iconSizes. setUpProgram applies name, version,
 * desktop file name and icon, then installs the accessibility factory once; commandLineFile
 * accepts at most one file argument.
 */
#include "desktop/DesktopProgram.h"

#include "desktop/WindowAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace desktop {

QString programName(Program program) {
    return program == Program::Vellum2 ? QStringLiteral("vellum2") : QStringLiteral("tessera");
}

QString applicationId(Program program) {
    return QStringLiteral("com.harrowgate.") + programName(program);
}

QImage iconPicture(Program program, int size) {
    // The resource path follows the program name, e.g. :/icons/tessera.svg; a missing or
    // unreadable resource gives a null image.
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(programName(program)));
    if (!renderer.isValid())
        return {};
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Rendered premultiplied, then handed back as straight ARGB32.
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QList<int> iconSizes() {
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QIcon programIcon(Program program) {
    QIcon icon;
    for (int size : iconSizes())
        icon.addPixmap(QPixmap::fromImage(iconPicture(program, size)));
    return icon;
}

void installWindowAccessibility() {
    // A function-local static is initialised once, even across threads, so only the first call
    // installs the factory.
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessibleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void setUpProgram(Program program) {
    QApplication::setApplicationName(programName(program));
    QApplication::setApplicationVersion(QStringLiteral(VELLUM_VERSION));
    QGuiApplication::setDesktopFileName(applicationId(program));
    QApplication::setWindowIcon(programIcon(program));
    installWindowAccessibility();
}

std::optional<QString> commandLineFile(const QString& fileDescription) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), fileDescription, QStringLiteral("[file]"));
    parser.process(QCoreApplication::arguments());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s: one file at a time\n\n%s",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.helpText()));
        // Exit status 2 marks a usage error, printed with the help text.
        std::exit(2);
    }
    if (files.isEmpty())
        return std::nullopt;
    // A relative path is resolved against the current directory.
    return QFileInfo(files.first()).absoluteFilePath();
}

} // namespace desktop
