/*
 * Builds the hidden picture store: scratch and paper boxes at construction. On load it adds the
 * grid, graph and hex papers, plus one auto-sized box per stock picture. Each box is named after
 * its picture, so stockPicture finds it by object name among the form's direct children.
 */
#include "canvas/frmIcons.h"

#include "canvas/BlankGrid.h"
#include "output/MapPaper.h"
#include "tiles/TileArt.h"

using namespace vellum;

frmIcons::frmIcons() : Form(Kind::TopLevel) {
    setObjectName(QStringLiteral("frmIcons"));
    Picture2 = new PictureBox(this, QStringLiteral("Picture2"));
    Picture2->setAutoSize(true);
    picTExtSave = new PictureBox(this, QStringLiteral("picTExtSave"));
    picTExtSave->setAutoSize(true);
    picExport = new PictureBox(this, QStringLiteral("picExport"));
    picExport->setAutoSize(true);
    picGraph = new PictureBox(this, QStringLiteral("picGraph"));
    picGraph->setAutoSize(true);
    PicHex = new PictureBox(this, QStringLiteral("PicHex"));
    PicHex->setAutoSize(true);
}

void frmIcons::Form_Load() {
    Picture2->setPicture(blankGridPicture());
    picGraph->setPicture(paperPicture(PaperKind::Graph));
    PicHex->setPicture(paperPicture(PaperKind::Hex));
    for (const QString& name : art::stockPictureNames()) {
        auto* box = new PictureBox(this, name);
        box->setAutoSize(true);
        box->setPicture(art::stockPicture(name));
    }
}

QImage frmIcons::stockPicture(const QString& name) const {
    const auto* box = findChild<PictureBox*>(name, Qt::FindDirectChildrenOnly);
    // The grid picture and the commit scratch box are never returned, even when asked for by name.
    return box && box != Picture2 && box != picTExtSave ? box->picture() : QImage();
}
