/*
 * Runs the start-up splash. On load it draws the picture through the injected source, shows the
 * frameless window at the picture's size centred on the screen, and waits while processing events.
 * It then unloads itself and shows the main form. A null picture, or any std::exception on the
 * way, takes a shorter fallback wait before the same hand-off.
 */
#include "shell/frmSplash.h"

#include "canvas/PictureBox.h"
#include "shell/MDIForm1.h"
#include "shell/ShellArt.h"
#include "shell/Twips.h"
#include "shell/Waits.h"

#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

using namespace vellum;

QImage frmSplash::defaultPicture() {
    return art::titlePicture(QSize(498, 289));
}

frmSplash::frmSplash(std::function<QImage()> picture)
    : Form(Kind::TopLevel, Border::None), m_picture(std::move(picture)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Title picture"));
    Picture1->setAutoSize(true);
}

// The window takes the picture's size and is centred on the screen, in
// twips with truncating halves.
void frmSplash::sizeAndCentre() {
    setClientSize(Picture1->width(), Picture1->height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 by 768 area is assumed.
    const QSize s = screen ? screen->geometry().size() : QSize(1024, 768);
    Move(placedOffset(toTwips(s.width()), toTwips(width()), 2),
         placedOffset(toTwips(s.height()), toTwips(height()), 2));
}

void frmSplash::Form_Load() {
    try {
        const QImage picture = m_picture ? m_picture() : QImage();
        if (picture.isNull())
            throw std::runtime_error("no splash picture");
        Picture1->setPicture(picture);
        Show();
        sizeAndCentre();
        Show();
        // The waits are scaled by waitScale and keep the window painting while they last.
        waitProcessingEvents(2500);
    } catch (const std::exception&) {
        sizeAndCentre();
        waitProcessingEvents(1500);
    }
    // Both paths meet here, so the splash is unloaded before the main form is shown.
    Unload();
    mainForm()->Show();
}
