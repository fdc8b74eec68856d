#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <optional>

// How the two programs meet the Linux desktop: their identity (the name of
// their desktop entry, icon and AppStream component), their icon, and how
// their windows present themselves to assistive technology.
namespace desktop {

enum class Program { Vellum2, Tessera };

// "vellum2" or "tessera": the command and the program's title.
QString programName(Program program);
// The reverse-DNS name of the desktop entry, the icon and the metainfo.
QString applicationId(Program program);

// The program's icon drawn at size x size pixels, transparent around it.
QImage iconPicture(Program program, int size);
// Every size the icon theme installs.
QList<int> iconSizes();
QIcon programIcon(Program program);

// Windows that are plain widgets are presented to assistive technology as
// windows (role frame) instead of filler panes. Idempotent.
void installWindowAccessibility();

// The start-up of either program: application name, desktop entry, window
// icon of every window, accessibility of the windows.
void setUpProgram(Program program);

// The one file a file manager passes (the desktop entry's %f), made
// absolute; nothing without one. Answers --help and --version itself, and
// ends the program with a usage message on anything else it does not know.
std::optional<QString> commandLineFile(const QString& fileDescription);

} // namespace desktop
