#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "canvas/PictureBox.h"
#include "canvas/frmIcons.h"
#include "output/MapPaper.h"
#include "output/frmPaper.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/Twips.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using namespace vellum;

namespace {

bool isInk(QRgb pixel) {
    return qGray(pixel) < 64;
}
bool isGrid(QRgb pixel) {
    return qGray(pixel) >= 150 && qGray(pixel) <= 230;
}

// How many separate runs of grid pixels a row or column crosses.
int gridRuns(const QImage& image, QPoint from, QPoint step, int length) {
    int runs = 0;
    bool inRun = false;
    for (int i = 0; i < length; ++i, from += step) {
        const bool grid = isGrid(image.pixel(from));
        runs += grid && !inRun;
        inRun = grid;
    }
    return runs;
}

// The bounding box of the dark pixels inside an area.
QRect inkBounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The few facts of a PDF file the tests need.
struct PdfFacts {
    int pages = 0;
    QSizeF mediaBox; // in points
    bool hasImage = false;
    QList<QByteArray> streams;
};

PdfFacts readPdf(const QString& path) {
    const QByteArray bytes = readAll(path);
    PdfFacts facts;
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"));
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox\s*\[\s*([^\]]*?)\s*\])"));
    const QString text = QString::fromLatin1(bytes);
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++facts.pages;
    const QStringList corners = box.match(text).captured(1).split(QLatin1Char(' '));
    if (corners.size() == 4)
        facts.mediaBox = {corners[2].toDouble() - corners[0].toDouble(),
                          corners[3].toDouble() - corners[1].toDouble()};
    facts.hasImage = bytes.contains("/Subtype /Image");
    for (qsizetype at = bytes.indexOf("stream\n"); at >= 0; at = bytes.indexOf("stream\n", at)) {
        const qsizetype end = bytes.indexOf("endstream", at);
        if (end < 0)
            break;
        facts.streams << bytes.mid(at + 7, end - at - 7);
        at = end + 9;
    }
    return facts;
}

// The paper a PDF printer gets by default, in points.
QSizeF defaultPaper() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.pageLayout().fullRect(QPageLayout::Point).size();
}

frmPaper* openPaper(AppFixture& fx) {
    fx.main()->mnuPaper->trigger();
    return Forms::find<frmPaper>();
}

void print(AppFixture& fx, frmPaper* paper, QRadioButton* choice, int copies, const QString& file) {
    if (choice)
        QTest::mouseClick(choice, Qt::LeftButton);
    fx.dialogs.printAnswers.enqueue(ScriptedDialogs::PrintAnswer{copies, fx.path(file)});
    QTest::mouseClick(paper->Command1, Qt::LeftButton);
}

} // namespace

class PaperTest : public QObject {
    Q_OBJECT
private slots:
    void graphPaperPicture();
    void hexPaperPicture();
    void pageAtNaturalSizeFromOneTwip();
    void window();
    void threeCopiesAreThreeOnePageJobs();
    void noChoicePrintsHexPaper();
    void cancelPrintsNothing();
};

void PaperTest::graphPaperPicture() {
    AppFixture fx;
    const QImage graph = Forms::get<frmIcons>()->picGraph->picture();
    QCOMPARE(graph.size(), QSize(675, 900));
    QVERIFY(isInk(graph.pixel(22, 34))); // frame corners
    QVERIFY(isInk(graph.pixel(655, 880)));
    QVERIFY(isInk(graph.pixel(32, 100))); // title box, empty inside
    QVERIFY(isInk(graph.pixel(297, 231)));
    QCOMPARE(inkBounds(graph, {34, 46, 262, 184}), QRect());
    QCOMPARE(graph.pixel(10, 450), qRgb(255, 255, 255));
    // 36 columns and 48 rows inside the frame: 35 and 47 lines.
    QCOMPARE(gridRuns(graph, {24, 500}, {1, 0}, 630), 35);
    QCOMPARE(gridRuns(graph, {400, 36}, {0, 1}, 843), 47);
    // The lettering runs along the top, above the frame.
    const QRect lettering = inkBounds(graph, {0, 0, 675, 33});
    QVERIFY(lettering.width() > 500 && lettering.height() < 20);
}

void PaperTest::hexPaperPicture() {
    AppFixture fx;
    const QImage hex = Forms::get<frmIcons>()->PicHex->picture();
    QCOMPARE(hex.size(), QSize(700, 900));
    QVERIFY(isInk(hex.pixel(24, 26)));
    QVERIFY(isInk(hex.pixel(665, 749)));
    QCOMPARE(inkBounds(hex, {0, 752, 700, 148}), QRect());
    QVERIFY(!isGrid(hex.pixel(20, 400)) && !isGrid(hex.pixel(400, 760)));
    // Hexagons 16 pixels across are 12 pixels apart across and about 13.9
    // down: some 53 edges cross a row and 52 a column.
    // The row runs between vertex levels, the column through hexagon centres.
    const int across = gridRuns(hex, {26, 404}, {1, 0}, 637);
    const int down = gridRuns(hex, {24 + 20 * 12, 28}, {0, 1}, 719);
    QVERIFY2(across >= 48 && across <= 58, qPrintable(QString::number(across)));
    QVERIFY2(down >= 48 && down <= 56, qPrintable(QString::number(down)));
    // The lettering runs down the right edge.
    const QRect lettering = inkBounds(hex, {667, 0, 33, 900});
    QVERIFY(lettering.height() > 500 && lettering.width() < 20);
    QVERIFY(lettering.top() >= 26 && lettering.bottom() <= 749);
}

// At 600 dots per inch a picture pixel is 6.25 dots and the page starts
// 1 twip (0.42 dots) in: the frame's left edge lies at 137.9, the first grid
// line at 247.8, each a solid band about six dots wide (in the strip between
// the frame's top and the title box).
void PaperTest::pageAtNaturalSizeFromOneTwip() {
    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        paintPaperPage(painter, PaperKind::Graph, 600);
    }
    const int y = 240;
    QVERIFY(page.pixel(133, y) == qRgb(255, 255, 255));
    for (int x = 136; x <= 140; ++x)
        QCOMPARE(page.pixel(x, y), qRgb(0, 0, 0));
    QVERIFY(page.pixel(143, y) == qRgb(255, 255, 255));
    QVERIFY(page.pixel(243, y) == qRgb(255, 255, 255));
    for (int x = 246; x <= 249; ++x)
        QCOMPARE(page.pixel(x, y), qRgb(192, 192, 192));
    QVERIFY(page.pixel(253, y) == qRgb(255, 255, 255));
}

void PaperTest::window() {
    AppFixture fx;
    frmPaper* paper = openPaper(fx);
    QVERIFY(paper && paper->isShown());
    QVERIFY(paper->frame()->windowTitle().isEmpty());
    QCOMPARE(paper->Option1->text(), QStringLiteral("Graph Paper"));
    QCOMPARE(paper->Option1->geometry(), QRect(16, 16, 89, 25));
    QCOMPARE(paper->Option2->text(), QStringLiteral("Hex Paper"));
    QCOMPARE(paper->Option2->geometry(), QRect(16, 48, 89, 17));
    QCOMPARE(paper->Command1->text(), QStringLiteral("Print"));
    QCOMPARE(paper->Command1->geometry(), QRect(8, 80, 105, 17));
    QVERIFY(!paper->Option1->isChecked() && !paper->Option2->isChecked());

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(paper->leftTwips(),
             toTwips(toPixels(placedOffset(toTwips(screen.width()), paper->widthTwips(), 2))));
    QCOMPARE(paper->topTwips(),
             toTwips(toPixels(placedOffset(toTwips(screen.height()), paper->heightTwips(), 3))));

    QVERIFY(user_close::clickCloseButton(paper));
    settle();
    QVERIFY(!Forms::isLoaded<frmPaper>());
    fx.main()->mnuPaper->trigger();
    QVERIFY(Forms::find<frmPaper>()->isShown());
}

// Three copies are three print jobs of one page each; printed to a file,
// each job gets a file of its own and a file already there is kept.
void PaperTest::threeCopiesAreThreeOnePageJobs() {
    AppFixture fx;
    writeAll(fx.path("graph (2).pdf"), "keep me");
    frmPaper* paper = openPaper(fx);
    print(fx, paper, paper->Option1, 3, QStringLiteral("graph.pdf"));

    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Print).size(), 1);
    QCOMPARE(readAll(fx.path("graph (2).pdf")), QByteArray("keep me"));
    const QStringList files{"graph.pdf", "graph (3).pdf", "graph (4).pdf"};
    QCOMPARE(QDir(fx.folder()).entryList({"*.pdf"}, QDir::Files).size(), 4);
    QList<QByteArray> pageStreams;
    for (const QString& name : files) {
        const PdfFacts pdf = readPdf(fx.path(name));
        QCOMPARE(pdf.pages, 1);
        QCOMPARE(pdf.mediaBox, defaultPaper());
        QVERIFY2(!pdf.hasImage, "the paper is drawn, not pasted in as a bitmap");
        QVERIFY(!pdf.streams.isEmpty());
        if (!pageStreams.isEmpty())
            QCOMPARE(pdf.streams, pageStreams);
        pageStreams = pdf.streams;
    }
}

void PaperTest::noChoicePrintsHexPaper() {
    AppFixture fx;
    frmPaper* paper = openPaper(fx);
    print(fx, paper, nullptr, 1, QStringLiteral("none.pdf"));
    print(fx, paper, paper->Option2, 1, QStringLiteral("hex.pdf"));
    print(fx, paper, paper->Option1, 1, QStringLiteral("graph.pdf"));
    const PdfFacts none = readPdf(fx.path("none.pdf"));
    QCOMPARE(none.pages, 1);
    QCOMPARE(none.streams, readPdf(fx.path("hex.pdf")).streams);
    QVERIFY(none.streams != readPdf(fx.path("graph.pdf")).streams);
}

void PaperTest::cancelPrintsNothing() {
    AppFixture fx;
    frmPaper* paper = openPaper(fx);
    QTest::mouseClick(paper->Option1, Qt::LeftButton);
    QTest::mouseClick(paper->Command1, Qt::LeftButton); // no answer queued: cancel
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Print).size(), 1);
    QVERIFY(fx.dialogs.messageTexts().isEmpty());
    QVERIFY(QDir(fx.folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

VELLUM_TEST(PaperTest);

#include "tst_paper.moc"
