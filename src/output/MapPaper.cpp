#include "output/MapPaper.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QVector>
#include <cmath>

namespace vellum {

namespace {

const QColor kGridColour(192, 192, 192);
const QColor kInkColour(0, 0, 0);
const QString kProductLine = QStringLiteral("The Vellum System");
const QString kYear = QStringLiteral("1999");

// Graph paper: 36 columns by 48 rows of about 17.5 pixels inside the frame,
// and the empty title box at the top left.
const QRectF kGraphFrame(22, 34, 633, 846);
constexpr int kGraphColumns = 36;
constexpr int kGraphRows = 48;
const QRectF kTitleBox(32, 44, 265, 187);

// Hex paper: flat-topped hexagons 16 pixels from corner to corner.
const QRectF kHexFrame(24, 26, 641, 723);
constexpr double kHexSide = 8.0;

QFont letteringFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes scale with the painter, so the lettering keeps its size on
    // a printer of any resolution.
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QPen thinPen(const QColor& colour) {
    QPen pen(colour, 1.0);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void paintGraph(QPainter& p) {
    p.setPen(thinPen(kGridColour));
    const double pitchX = kGraphFrame.width() / kGraphColumns;
    const double pitchY = kGraphFrame.height() / kGraphRows;
    QVector<QLineF> lines;
    for (int i = 1; i < kGraphColumns; ++i) {
        const double x = kGraphFrame.left() + i * pitchX;
        lines.append({x, kGraphFrame.top(), x, kGraphFrame.bottom()});
    }
    for (int j = 1; j < kGraphRows; ++j) {
        const double y = kGraphFrame.top() + j * pitchY;
        lines.append({kGraphFrame.left(), y, kGraphFrame.right(), y});
    }
    p.drawLines(lines);

    p.setPen(thinPen(kInkColour));
    p.setBrush(Qt::white);
    p.drawRect(kTitleBox);
    p.setBrush(Qt::NoBrush);
    p.drawRect(kGraphFrame);

    p.setFont(letteringFont());
    const QRectF above(kGraphFrame.left(), 12, kGraphFrame.width(), kGraphFrame.top() - 14);
    p.drawText(above, Qt::AlignLeft | Qt::AlignBottom, kProductLine);
    p.drawText(above, Qt::AlignRight | Qt::AlignBottom, kYear);
}

// Every hexagon draws its top edge and its two left edges; the hexagons of
// the next column and row draw the rest, and the field runs one hexagon past
// the frame on every side so the clip leaves no edge missing.
void paintHexField(QPainter& p) {
    const double h = kHexSide * std::sqrt(3.0) / 2; // half the height
    const double stepX = 1.5 * kHexSide;
    QVector<QLineF> lines;
    for (int c = -1; c * stepX <= kHexFrame.width() + 2 * kHexSide; ++c) {
        const double cx = kHexFrame.left() + c * stepX;
        const double shift = (c % 2 != 0) ? h : 0.0;
        for (int r = -1; r * 2 * h <= kHexFrame.height() + 2 * h; ++r) {
            const double cy = kHexFrame.top() + r * 2 * h + shift;
            const QPointF left(cx - kHexSide, cy);
            const QPointF topLeft(cx - kHexSide / 2, cy - h);
            const QPointF topRight(cx + kHexSide / 2, cy - h);
            const QPointF bottomLeft(cx - kHexSide / 2, cy + h);
            lines.append({topLeft, topRight});
            lines.append({left, topLeft});
            lines.append({left, bottomLeft});
        }
    }
    p.save();
    p.setClipRect(kHexFrame);
    p.setPen(thinPen(kGridColour));
    p.drawLines(lines);
    p.restore();
}

void paintHex(QPainter& p) {
    paintHexField(p);
    p.setPen(thinPen(kInkColour));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kHexFrame);

    // Along the right edge, reading from top to bottom.
    p.save();
    p.translate(kHexFrame.right() + 9, 0);
    p.rotate(90);
    p.setFont(letteringFont());
    const QRectF along(kHexFrame.top(), -20, kHexFrame.height(), 20);
    p.drawText(along, Qt::AlignLeft | Qt::AlignBottom, kProductLine);
    p.drawText(along, Qt::AlignRight | Qt::AlignBottom, kYear);
    p.restore();
}

} // namespace

QSize paperSize(PaperKind kind) {
    return kind == PaperKind::Graph ? QSize(675, 900) : QSize(700, 900);
}

void paintPaper(QPainter& painter, PaperKind kind) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), paperSize(kind)), Qt::white);
    if (kind == PaperKind::Graph)
        paintGraph(painter);
    else
        paintHex(painter);
    painter.restore();
}

QImage paperPicture(PaperKind kind) {
    QImage image(paperSize(kind), QImage::Format_RGB32);
    QPainter painter(&image);
    paintPaper(painter, kind);
    return image;
}

void paintPaperPage(QPainter& painter, PaperKind kind, int dotsPerInch) {
    constexpr double TwipsPerInch = 1440.0;
    constexpr double PixelsPerInch = 96.0; // 15 twips to the pixel
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double oneTwip = dotsPerInch / TwipsPerInch;
    painter.translate(oneTwip, oneTwip);
    painter.scale(dotsPerInch / PixelsPerInch, dotsPerInch / PixelsPerInch);
    paintPaper(painter, kind);
    painter.restore();
}

QStringList copyFileNames(const QString& chosen, int copies) {
    QStringList names;
    if (copies < 1)
        return names;
    names << chosen;
    const QFileInfo info(chosen);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = info.dir().filePath(info.completeBaseName());
    for (int n = 2; names.size() < copies; ++n) {
        const QString name = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(name))
            names << name;
    }
    return names;
}

} // namespace vellum
