/*
 * Tests the dice roller in two parts. rollDice fills the total of each of seven rows (D4, D6, D8,
 * D10, D12, D20, D100) from their count and adjustment text, reseeding its RandomSource once per
 * roll and then drawing in row order. FixedRandom supplies scripted draws so totals can be traced
 * exactly, while a clock-based source is checked only for range. The window tests drive frmDice
 * through the Tools menu: toggling hides and shows it, closing it unloads it, and its spinners,
 * typed length limits and Roll button feed the same rolling.
 */
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/Twips.h"
#include "tools/DiceRoll.h"
#include "tools/RandomSource.h"
#include "tools/frmDice.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace vellum;

namespace {

// Hands out a fixed sequence and counts the reseeds.
class FixedRandom : public RandomSource {
public:
    // Draws are consumed front to back; reseeds, when given, counts the calls to reseed.
    explicit FixedRandom(QList<double> draws, int* reseeds = nullptr)
        : m_draws(draws), m_reseeds(reseeds) {}
    void reseed() override {
        if (m_reseeds)
            ++*m_reseeds;
    }
    // Running out of draws fails the test but still returns 0.0 so the roll can finish.
    double next() override {
        if (m_draws.isEmpty())
            QTest::qFail("more draws than the test gave", __FILE__, __LINE__);
        return m_draws.isEmpty() ? 0.0 : m_draws.dequeue();
    }
    // Draws not yet used; tests expect 0 to show every scripted draw was consumed.
    int left() const { return int(m_draws.size()); }

private:
    QQueue<double> m_draws;
    int* m_reseeds;
};

// A count of "0" leaves a row unrolled, so only the rows a test changes draw anything.
DiceRows zeroRows() {
    DiceRows rows;
    for (DiceRow& row : rows)
        row = {QStringLiteral("0"), QStringLiteral("0"), QString()};
    return rows;
}

} // namespace

class DiceRollTest : public QObject {
    Q_OBJECT
private slots:
    void oneRow_data();
    void oneRow();
    void allCountsZeroOnlyReseeds();
    void rowsDrawInOrder();
    void clockRollsStayInRange();
};

// One row rolled alone with the draws given: its total, and every draw used.
void DiceRollTest::oneRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("adjustment");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("total");

    // A die face is int(draw * sides) + 1 and the adjustment is added per die. Here 1 - 1 = 0, and
    // a sum of 0 is shown as -1.
    QTest::newRow("D4 at -1 rolling 1 sums to 0") << 0 << "1"
                                                  << "-1" << QList<double>{0.0} << "-1";
    QTest::newRow("D4 at -1 rolling 4") << 0 << "1"
                                        << "-1" << QList<double>{0.99} << "3";
    // Each die carries the adjustment: (1 + 1) * 3 = 6 and (6 + 1) * 3 = 21.
    QTest::newRow("3D6+1 lowest") << 1 << "3"
                                  << "1" << QList<double>{0, 0, 0} << "6";
    QTest::newRow("3D6+1 highest") << 1 << "3"
                                   << "1" << QList<double>{.999, .999, .999} << "21";
    // int(.124 * 8) + 1 = 1 and int(.125 * 8) + 1 = 2, so the face changes exactly at multiples of
    // 1/8.
    QTest::newRow("D8 edges of the draw") << 2 << "2"
                                          << "0" << QList<double>{.124, .125} << "3";
    // (1 - 9) * 2 = -16; negative totals stand as they are.
    QTest::newRow("D12 below zero") << 4 << "2"
                                    << "-9" << QList<double>{0, 0} << "-16";
    // Only a count reading exactly 0 skips the row; -5 and 0.4 are rolled with no dice, and the
    // zero sum shows as -1 in place of old.
    QTest::newRow("negative count rolls nothing") << 0 << "-5"
                                                  << "0" << QList<double>{} << "-1";
    QTest::newRow("count 0.4 rounds to none") << 1 << "0.4"
                                              << "0" << QList<double>{} << "-1";
    // Counts round half to even: 2.5 gives 2 dice, 3.5 gives 4.
    QTest::newRow("count 2.5 rounds to 2") << 1 << "2.5"
                                           << "0" << QList<double>{0, 0} << "2";
    QTest::newRow("count 3.5 rounds to 4") << 1 << "3.5"
                                           << "0" << QList<double>{0, 0, 0, 0} << "4";
    // Die 1 plus .5 is 1.5 and rounds to 2; die 2 plus .5 is 2.5 and also rounds to 2, half to
    // even.
    QTest::newRow("adjustment 1.5 + die 1 rounds to 2") << 1 << "1"
                                                        << ".5" << QList<double>{0.0} << "2";
    QTest::newRow("adjustment 1.5 + die 2 rounds to 2") << 1 << "1"
                                                        << ".5" << QList<double>{0.2} << "2";
    // Text is read by its leading number: "2x" is 2 and "abc" is 0.
    QTest::newRow("count text leads with its number") << 3 << "2x"
                                                      << "1" << QList<double>{0, 0} << "4";
    // int(.95 * 10) + 1 = 10, with no adjustment.
    QTest::newRow("adjustment without a number reads 0") << 3 << "1"
                                                         << "abc" << QList<double>{0.95} << "10";
    // (20 + 9999) * 99 = 991881, far beyond 16 bits.
    QTest::newRow("D20 past 16 bits") << 5 << "99"
                                      << "9999" << QList<double>(99, 0.999) << "991881";
    // A D100 die is two draws, tens then units, each int(draw * 10), giving 0 to 99 with no + 1;
    // here 0 and 0 sum to 0, shown as -1.
    QTest::newRow("D100 both digits 0") << 6 << "1"
                                        << "0" << QList<double>{0.0, 0.05} << "-1";
    // 5 * 10 + 0 = 50.
    QTest::newRow("D100 tens and units") << 6 << "1"
                                         << "0" << QList<double>{0.55, 0.07} << "50";
    QTest::newRow("D100 highest") << 6 << "1"
                                  << "0" << QList<double>{.999, .999} << "99";
    // The adjustment goes on each die: (0 + 0 - 1) + (30 + 4 - 1) = 32.
    QTest::newRow("D100 adjustment on the units") << 6 << "2"
                                                  << "-1" << QList<double>{0, 0, .3, .4} << "32";
    // (99 + 9999) * 50 = 504900, using all 100 draws.
    QTest::newRow("D100 past 16 bits") << 6 << "50"
                                       << "9999" << QList<double>(100, 0.999) << "504900";
}

void DiceRollTest::oneRow() {
    QFETCH(int, row);
    QFETCH(QString, count);
    QFETCH(QString, adjustment);
    QFETCH(QList<double>, draws);
    QFETCH(QString, total);

    DiceRows rows = zeroRows();
    // "old" is the total the roll must replace.
    rows[row] = {count, adjustment, QStringLiteral("old")};
    FixedRandom random(draws);
    rollDice(rows, random);
    QCOMPARE(rows[row].total, total);
    // No draw may be left over: each row uses exactly the draws listed.
    QCOMPARE(random.left(), 0);
}

void DiceRollTest::allCountsZeroOnlyReseeds() {
    DiceRows rows = zeroRows();
    rows[1].total = QStringLiteral("12");
    // Count "x" reads as 0, so this row is skipped too and keeps its total.
    rows[6] = {QStringLiteral("x"), QStringLiteral("5"), QStringLiteral("77")};
    const DiceRows before = rows;
    int reseeds = 0;
    // No draws are given, so any draw fails the test; only the reseed may happen.
    FixedRandom random({}, &reseeds);
    rollDice(rows, random);
    QCOMPARE(reseeds, 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].total, before[i].total);
}

// The rows take their draws from D4 down to D100, each D100 die as tens then
// units; a row with count 0 between them keeps its old total.
void DiceRollTest::rowsDrawInOrder() {
    DiceRows rows = zeroRows();
    rows[0].count = QStringLiteral("1");
    rows[2].total = QStringLiteral("kept");
    rows[5].count = QStringLiteral("1");
    rows[6].count = QStringLiteral("1");
    // D4 takes 0.5: int(2) + 1 = 3. D20 takes 0.5: int(10) + 1 = 11. D100 takes 0.1 and 0.9: 1 *
    // 10 + 9 = 19.
    FixedRandom random({0.5, 0.5, 0.1, 0.9});
    rollDice(rows, random);
    QCOMPARE(rows[0].total, QStringLiteral("3"));
    QCOMPARE(rows[2].total, QStringLiteral("kept"));
    QCOMPARE(rows[5].total, QStringLiteral("11"));
    QCOMPARE(rows[6].total, QStringLiteral("19"));
}

void DiceRollTest::clockRollsStayInRange() {
    std::unique_ptr<RandomSource> random = clockRandomSource();
    QSet<int> seen;
    // 3D6+1 spans 6 to 21; each extreme has a chance of 1/216 per roll, so 5000 rolls are expected
    // to reach both.
    for (int i = 0; i < 5000; ++i) {
        DiceRows rows = zeroRows();
        rows[1] = {QStringLiteral("3"), QStringLiteral("1"), QString()};
        rows[6] = {QStringLiteral("1"), QStringLiteral("0"), QString()};
        rollDice(rows, *random);
        const int d6 = rows[1].total.toInt();
        QVERIFY2(d6 >= 6 && d6 <= 21, qPrintable(rows[1].total));
        seen.insert(d6);
        const int d100 = rows[6].total.toInt();
        // A single D100 is 0 to 99, with 0 shown as -1.
        QVERIFY2(d100 == -1 || (d100 >= 1 && d100 <= 99), qPrintable(rows[6].total));
    }
    QVERIFY(seen.contains(6) && seen.contains(21));
}

VELLUM_TEST(DiceRollTest);

class DiceWindowTest : public QObject {
    Q_OBJECT
private slots:
    void toolsMenuTogglesAndCloseBoxClearsTheMark();
    void layout();
    void spinners_data();
    void spinners();
    void typedLengthsAndRoll();
};

void DiceWindowTest::toolsMenuTogglesAndCloseBoxClearsTheMark() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    QVERIFY(!m->mnuDice->isChecked());
    // The menu item is a checkable toggle whose mark follows whether the window is shown.
    m->mnuDice->trigger();
    frmDice* dice = Forms::find<frmDice>();
    QVERIFY(dice && dice->isShown());
    QVERIFY(m->mnuDice->isChecked());
    QCOMPARE(dice->frame()->windowTitle(), QStringLiteral("Dice Roller"));

    // Centred on the screen.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The expected offsets are rounded to whole pixels and turned back into twips before
    // comparing.
    QCOMPARE(dice->leftTwips(),
             toTwips(toPixels(placedOffset(toTwips(screen.width()), dice->widthTwips(), 2))));
    QCOMPARE(dice->topTwips(),
             toTwips(toPixels(placedOffset(toTwips(screen.height()), dice->heightTwips(), 2))));

    // A marker in Text1 shows whether the next show reuses the same form.
    dice->Text1->setText(QStringLiteral("4"));
    m->mnuDice->trigger();
    QVERIFY(!dice->isShown());
    QVERIFY(!m->mnuDice->isChecked());
    m->mnuDice->trigger();
    QVERIFY(dice->isShown());
    QCOMPARE(dice->Text1->text(), QStringLiteral("4")); // hidden, not unloaded

    // Unlike the menu toggle, the close box unloads the form, and the menu mark follows.
    QVERIFY(user_close::clickCloseButton(dice));
    // The checks wait for settle(), so the unload need not finish within the click.
    settle();
    QVERIFY(!Forms::isLoaded<frmDice>());
    QVERIFY(!m->mnuDice->isChecked());
    m->mnuDice->trigger();
    settle();
    QVERIFY(Forms::find<frmDice>()->isShown());
    QVERIFY(m->mnuDice->isChecked());
    // A fresh form starts with its counts at "0".
    QCOMPARE(Forms::find<frmDice>()->Text1->text(), QStringLiteral("0"));
    // Ctrl+F4 unloads it just as the close box does.
    user_close::pressCtrlF4(Forms::find<frmDice>());
    settle();
    QVERIFY(!Forms::isLoaded<frmDice>());
    QVERIFY(!m->mnuDice->isChecked());
}

void DiceWindowTest::layout() {
    AppFixture fx;
    fx.main()->mnuDice->trigger();
    frmDice* d = Forms::find<frmDice>();
    QCOMPARE(d->Label1->text(), QStringLiteral("Dice to Roll"));
    QCOMPARE(d->Label1->geometry(), QRect(8, 16, 105, 25));
    QCOMPARE(d->Label2->text(), QStringLiteral("Adjust"));
    QCOMPARE(d->Label3->geometry(), QRect(200, 16, 49, 25));
    QCOMPARE(d->Label3->font().pointSize(), 12);
    QCOMPARE(d->Label3->font().styleHint(), QFont::SansSerif);

    const QStringList labels{"D4 =", "D6 =", "D8 =", "D10=", "D12=", "D20=", "D100="};
    QLineEdit* const counts[] = {d->Text1, d->Text2, d->Text3, d->Text4,
                                 d->Text5, d->Text6, d->Text14};
    QLineEdit* const totals[] = {d->txtD4,  d->txtD6,  d->txtD8, d->txtD10,
                                 d->txtD12, d->txtD20, d->Text15};
    // Seven rows 24 pixels apart from y 48: count boxes at x 32, totals at x 200.
    for (int i = 0; i < 7; ++i) {
        const int y = 48 + 24 * i;
        QCOMPARE(counts[i]->geometry(), QRect(32, y, 25, 19));
        QCOMPARE(counts[i]->text(), QStringLiteral("0"));
        QCOMPARE(totals[i]->geometry(), QRect(200, y, 33, 19));
        QVERIFY(totals[i]->text().isEmpty());
        // The label is found by position between the two boxes; its buddy must be that row's count
        // box.
        auto* label = qobject_cast<QLabel*>(d->Frame1->childAt(90, y + 9));
        QVERIFY(label);
        QCOMPARE(label->text(), labels[i]);
        QCOMPARE(label->buddy(), counts[i]);
    }
    QCOMPARE(d->VScroll14->geometry(), QRect(168, 192, 17, 17));
    QCOMPARE(d->Text13->geometry(), QRect(144, 192, 25, 19));
    QCOMPARE(d->cmdRoll->text(), QStringLiteral("Roll"));
    QCOMPARE(d->cmdRoll->geometry(), QRect(72, 216, 121, 17));

    // The boxes are light grey where they hold no text.
    const QImage box = d->txtD4->grab().toImage();
    // Sampled near the right edge, away from any text.
    QCOMPARE(QColor(box.pixel(box.width() - 5, box.height() / 2)), QColor(224, 224, 224));
}

void DiceWindowTest::spinners_data() {
    QTest::addColumn<bool>("keys");
    QTest::newRow("arrows clicked") << false;
    QTest::newRow("arrow keys") << true;
}

// Up twice on a count shows 2, down once on an adjustment shows -1; Home
// takes a count to 100, which the two-character box shows whole.
void DiceWindowTest::spinners() {
    QFETCH(bool, keys);
    AppFixture fx;
    fx.main()->mnuDice->trigger();
    frmDice* d = Forms::find<frmDice>();
    // Clicks land at (8, 3) on the top arrow or (8, 14) on the bottom arrow of the 17-pixel
    // spinner; keys send Up or Down.
    auto press = [keys](QScrollBar* bar, bool up) {
        if (keys)
            QTest::keyClick(bar, up ? Qt::Key_Up : Qt::Key_Down);
        else
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, up ? 3 : 14));
    };
    press(d->VScroll2, true);
    press(d->VScroll2, true);
    QCOMPARE(d->Text1->text(), QStringLiteral("2"));
    // VScroll12 moves the adjustment in Text7, which may go below zero.
    press(d->VScroll12, false);
    QCOMPARE(d->Text7->text(), QStringLiteral("-1"));
    press(d->VScroll12, true);
    press(d->VScroll12, true);
    QCOMPARE(d->Text7->text(), QStringLiteral("1"));
    press(d->VScroll13, false); // the count stops at 0
    QCOMPARE(d->Text14->text(), QStringLiteral("0"));

    // Typed text is overwritten at the spinner's next change.
    d->Text1->clear();
    // The typed 9 is replaced: the spinner's own value was 2, and one step up gives 3.
    QTest::keyClicks(d->Text1, QStringLiteral("9"));
    press(d->VScroll2, true);
    QCOMPARE(d->Text1->text(), QStringLiteral("3"));

    // Home takes the count to 100, its top.
    QTest::keyClick(d->VScroll3, Qt::Key_Home);
    QCOMPARE(d->Text2->text(), QStringLiteral("100"));
    // The user may shorten what is longer than the box takes, not lengthen it.
    QTest::keyClick(d->Text2, Qt::Key_End);
    // Adding a 7 after 100 would lengthen the text, so it is refused.
    QTest::keyClick(d->Text2, Qt::Key_7);
    QCOMPARE(d->Text2->text(), QStringLiteral("100"));
    QTest::keyClick(d->Text2, Qt::Key_Backspace);
    QCOMPARE(d->Text2->text(), QStringLiteral("10"));
    QTest::keyClick(d->Text2, Qt::Key_7);
    QCOMPARE(d->Text2->text(), QStringLiteral("10"));
    // End takes the adjustment in Text12 to -100.
    QTest::keyClick(d->VScroll1, Qt::Key_End);
    QCOMPARE(d->Text12->text(), QStringLiteral("-100"));
}

void DiceWindowTest::typedLengthsAndRoll() {
    AppFixture fx;
    fx.main()->mnuDice->trigger();
    frmDice* d = Forms::find<frmDice>();
    int reseeds = 0;
    // Three draws for the D6 row: faces 1, int(0.5 * 6) + 1 = 4 and int(0.99 * 6) + 1 = 6.
    d->setRandomSource(std::make_unique<FixedRandom>(QList<double>{0.0, 0.5, 0.99}, &reseeds));

    // Selecting all first makes the typed text replace the box's content.
    auto type = [](QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    // The count box takes two characters and Text12 four, so the extra typing is dropped.
    type(d->Text2, QStringLiteral("345"));
    QCOMPARE(d->Text2->text(), QStringLiteral("34"));
    type(d->Text12, QStringLiteral("12345"));
    QCOMPARE(d->Text12->text(), QStringLiteral("1234"));

    type(d->Text2, QStringLiteral("3"));
    type(d->Text8, QStringLiteral("1"));
    type(d->Text12, QStringLiteral("0"));
    // A D4 count of -5 rolls no dice and shows -1.
    type(d->Text1, QStringLiteral("-5"));
    // With its count still 0, the D8 row must keep this 9.
    d->txtD8->setText(QStringLiteral("9"));
    QTest::mouseClick(d->cmdRoll, Qt::LeftButton);
    QCOMPARE(d->txtD6->text(), QStringLiteral("14")); // (1+1) + (4+1) + (6+1)
    QCOMPARE(d->txtD4->text(), QStringLiteral("-1"));
    QCOMPARE(d->txtD8->text(), QStringLiteral("9"));
    // The D100 row, never rolled, keeps its empty total.
    QVERIFY(d->Text15->text().isEmpty());
    QCOMPARE(reseeds, 1);

    // Every press reseeds, even one that rolls nothing.
    type(d->Text2, QStringLiteral("0"));
    type(d->Text1, QStringLiteral("0"));
    QTest::mouseClick(d->cmdRoll, Qt::LeftButton);
    QCOMPARE(reseeds, 2);
    QCOMPARE(d->txtD6->text(), QStringLiteral("14"));
}

VELLUM_TEST(DiceWindowTest);

#include "tst_dice.moc"
