/*
 * A small child window for printing blank map paper, with two radio options inside a borderless
 * frame and a Print button. The click handler reads the chosen kind, asks for a printer, and
 * paints one page per copy.
 */
#include "output/frmPaper.h"

#include "output/MapPaper.h"
#include "shell/Controls.h"
#include "shell/UserDialogs.h"
#include "shell/WaitCursor.h"

#include <QGroupBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

using namespace vellum;

namespace {
// A radio button with its object name, placed inside the frame that owns it.
QRadioButton* option(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}
} // namespace

frmPaper::frmPaper() : Form(Kind::MdiChild) {
    setObjectName(QStringLiteral("frmPaper"));
    setCaption(QString());
    Frame1 = controls::borderlessFrame(this, "Frame1", {0, 0, 121, 104});
    Option1 = option(Frame1, "Option1", QStringLiteral("Graph Paper"), {16, 16, 89, 25});
    Option2 = option(Frame1, "Option2", QStringLiteral("Hex Paper"), {16, 48, 89, 17});
    Command1 = controls::button(Frame1, "Command1", QStringLiteral("Print"), {8, 80, 105, 17});
    connect(Command1, &QPushButton::clicked, this, &frmPaper::Command1_Click);
}

void frmPaper::Form_Load() {
    setOuterSize(123, 107);
    placeOnScreen(3);
}

// Each copy is a print job of its own with one page; copies printed to a
// file go to files of their own. A printer that cannot start a job ends the
// command without a word.
void frmPaper::Command1_Click() {
    // Graph paper only when the first option is checked; anything else, including no choice,
    // prints hex paper.
    const PaperKind kind = Option1->isChecked() ? PaperKind::Graph : PaperKind::Hex;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kind == PaperKind::Graph ? QStringLiteral("Graph Paper")
                                                : QStringLiteral("Hex Paper"));
    if (!dialogs().choosePrinter(printer))
        return;
    const int copies = printer.copyCount();
    // The loop makes the copies itself, each as a separate one-page job, so the printer is told to
    // print one.
    printer.setCopyCount(1);
    const QString chosenFile = printer.outputFileName();
    // With an output file chosen, each copy gets a file name of its own; otherwise the copies go
    // to the printer.
    const QStringList files =
        chosenFile.isEmpty() ? QStringList() : copyFileNames(chosenFile, copies);
    WaitCursor wait;
    for (int copy = 0; copy < copies; ++copy) {
        if (!files.isEmpty())
            printer.setOutputFileName(files.at(copy));
        QPainter painter;
        // A job that cannot start also cancels every copy after it.
        if (!painter.begin(&printer))
            return;
        paintPaperPage(painter, kind, printer.resolution());
        painter.end();
    }
}
