#pragma once

#include "shell/Form.h"

#include <QImage>
#include <functional>

namespace vellum {
class PictureBox;
}

// The start-up splash: the title picture for 2.5 seconds, then the main
// window.
class frmSplash : public vellum::Form {
    Q_OBJECT
public:
    // `picture` draws the splash picture; a null picture is a failure.
    explicit frmSplash(std::function<QImage()> picture = defaultPicture);

    vellum::PictureBox* Picture1;

    static QImage defaultPicture();

protected:
    void Form_Load() override;

private:
    void sizeAndCentre();
    std::function<QImage()> m_picture;
};
