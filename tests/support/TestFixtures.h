#pragma once

#include "ScriptedDialogs.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

class MDIForm1;
class QWidget;
class frmLayout;

// Everything a window test needs: a temporary working folder, the scripted
// dialogs, waits that do not wait, a program end that only records itself,
// and fresh state. The destructor destroys every window and resets it all.
class AppFixture {
public:
    AppFixture();
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    // Loads and shows the main window (its load runs the spelling probe).
    MDIForm1* main();
    // A new scenario ("scenario.vmd" in the folder) with one map of this
    // title, its layout window shown; the main window is loaded first.
    frmLayout* newScenarioWithMap(const QString& title);
    QString folder() const { return m_dir.path(); }
    QString path(const QString& name) const;

    ScriptedDialogs dialogs;
    bool programEnded = false;

private:
    QTemporaryDir m_dir;
};

// The open layout window of a map, or null.
frmLayout* layoutTitled(const QString& title);

// Moves the pointer onto a point of a widget, coming from next to it: a move
// to where the pointer already is (a window at the same place in an earlier
// test) would not count as a move.
void pointTo(QWidget* widget, QPoint at);
// A click on a canvas as the user makes it: the pointer arrives at `at`,
// presses and releases there.
void clickCanvasAt(frmLayout* window, QPoint at);
// A drag with the left button on a canvas, from one point to another.
void dragOnCanvas(frmLayout* window, QPoint from, QPoint to);

// Lets queued handlers (window activation) run.
void settle();
QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);
// A Hunspell dictionary <language>.aff / .dic in `folder`: the affix file as
// given, the words (in the dictionary's encoding) after their count.
void writeDictionary(const QString& folder, const QString& language, const QByteArray& aff,
                     const QList<QByteArray>& words);
