/*
 * Builds the dice roller window. makeRow creates one row of controls per kRows entry, seven rows
 * 24 pixels apart. It stores each control in m_rows and, through member pointers, in the public
 * members named in the header. Spinners are arrow-only scroll bars whose value, negated, is
 * written into the box beside them. TypedLength validators cap what the keyboard can type while
 * letting the program write longer text. Roll copies every row's three texts into DiceRows, lets
 * rollDice fill the totals using m_random, and writes all seven totals back.
 */
#include "tools/frmDice.h"

#include "shell/Controls.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tools/DiceRoll.h"
#include "tools/RandomSource.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>

using namespace vellum;

namespace {

// Row i sits at y = 48 + 24 × i, so the D100 row (index 6) is at 192, just above the Roll button
// at 216.
constexpr int kFirstRowY = 48;
constexpr int kRowPitch = 24;

// The headings and row labels: "MS Sans Serif" 12 point, or the sans serif
// the system has in its place.
QFont labelFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    return font;
}

QLabel* largeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    QLabel* label = controls::label(parent, name, text, geometry);
    label->setFont(labelFont());
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

// Limits what the user types into a box to a number of characters without
// cutting what the program writes there (a spinner at 100, a large total):
// an edit may not make the text longer than the limit, or than it was.
class TypedLength : public QValidator {
public:
    // m_length follows every text change, program writes included, so during validate it holds the
    // box's length before the edit.
    TypedLength(QLineEdit* box, int limit) : QValidator(box), m_limit(limit) {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_length = text.size(); });
    }
    State validate(QString& input, int&) const override {
        // With a limit of 2, a box showing "100" from its spinner refuses a fourth character (4 >
        // 2 and 4 is not less than 3). It accepts a deletion down to "10", because 2 is less than
        // 3. A box showing "5" accepts "56".
        return m_writing || input.size() <= m_limit || input.size() < m_length ? Acceptable
                                                                               : Invalid;
    }
    // Writes the program's text into a box, whatever its length.
    static void write(QLineEdit* box, const QString& text) {
        // validator() returns a const pointer, hence the const_cast. A box without a TypedLength
        // gets a null cast, and its text is set with no flag to raise.
        auto* limit = dynamic_cast<TypedLength*>(const_cast<QValidator*>(box->validator()));
        if (limit)
            limit->m_writing = true;
        box->setText(text);
        if (limit)
            limit->m_writing = false;
    }

private:
    int m_limit;
    qsizetype m_length = 0;
    bool m_writing = false;
};

// A light-grey box that takes at most `typed` characters from the keyboard.
QLineEdit* greyBox(QWidget* parent, const char* name, const QRect& geometry, int typed,
                   const QString& text) {
    QLineEdit* box = controls::textBox(parent, name, geometry);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, QColor(224, 224, 224));
    box->setPalette(pal);
    // The validator is constructed with the box as its parent, so the box owns it.
    box->setValidator(new TypedLength(box, typed));
    TypedLength::write(box, text);
    return box;
}

// A scroll bar too short for a slider, drawn as the two arrow buttons it
// consists of; presses, keys and values are the scroll bar's own.
class ArrowSpinner : public QScrollBar {
public:
    ArrowSpinner(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        // At the height of 17, half is 8: the up button covers rows 0 to 7, the down button starts
        // at row 9, and row 8 between them is not painted.
        const int half = height() / 2;
        paintButton(painter, {0, 0, width(), half}, QStyle::PE_IndicatorArrowUp, Pressed::Up);
        paintButton(painter, {0, height() - half, width(), half}, QStyle::PE_IndicatorArrowDown,
                    Pressed::Down);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Only the look is decided here: the pressed half is drawn sunken until release, while the
        // base class still does the stepping.
        m_pressed = event->position().y() < height() / 2.0 ? Pressed::Up : Pressed::Down;
        QScrollBar::mousePressEvent(event);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        m_pressed = Pressed::None;
        QScrollBar::mouseReleaseEvent(event);
        update();
    }

private:
    enum class Pressed { None, Up, Down };

    void paintButton(QStylePainter& painter, const QRect& rect, QStyle::PrimitiveElement arrow,
                     Pressed which) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = rect;
        option.state |= m_pressed == which ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonBevel, option);
        // The inset keeps the arrow inside the bevel that was just drawn.
        option.rect = rect.adjusted(2, 1, -2, -1);
        painter.drawPrimitive(arrow, option);
    }

    Pressed m_pressed = Pressed::None;
};

// A spinner whose box shows the negated value. Qt puts a vertical scroll
// bar's minimum at the top, so a range of -100..0 makes the up arrow count up
// from 0 to 100, and -100..100 makes it count the adjustment up from -100 to
// 100.
QScrollBar* spinner(QWidget* parent, const char* name, int x, int y, int minimum, int maximum) {
    auto* bar = new ArrowSpinner(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(x, y, 17, 17);
    // Both steps are 1, so each click or arrow key moves the value by exactly one.
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(0);
    // StrongFocus lets the spinner take focus by tab or click, so arrow keys reach the scroll bar.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

void showNegated(QScrollBar* bar, QLineEdit* box) {
    // The link runs one way: typing into the box does not move the spinner, so the next step
    // writes the spinner's own value over what was typed.
    QObject::connect(bar, &QScrollBar::valueChanged, box,
                     [box](int value) { TypedLength::write(box, QString::number(-value)); });
}

} // namespace

// m_random is created before any row exists; setRandomSource can replace it later.
frmDice::frmDice() : Form(Kind::MdiChild), m_random(clockRandomSource()) {
    setObjectName(QStringLiteral("frmDice"));
    setCaption(QStringLiteral("Dice Roller"));

    Frame1 = controls::borderlessFrame(this, "Frame1", {0, 0, 265, 239});
    Label1 = largeLabel(Frame1, "Label1", QStringLiteral("Dice to Roll"), {8, 16, 105, 25});
    Label2 = largeLabel(Frame1, "Label2", QStringLiteral("Adjust"), {136, 16, 57, 25});
    Label3 = largeLabel(Frame1, "Label3", QStringLiteral("Total"), {200, 16, 49, 25});

    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = makeRow(int(i));

    cmdRoll = controls::button(Frame1, "cmdRoll", QStringLiteral("Roll"), {72, 216, 121, 17});
    connect(cmdRoll, &QPushButton::clicked, this, &frmDice::cmdRoll_Click);
}

frmDice::~frmDice() = default;

namespace {

// The controls of one row: their names, and the members that hold them.
struct RowSpec {
    const char* caption;
    const char* label;
    const char* count;
    const char* countSpinner;
    const char* adjustment;
    const char* adjustmentSpinner;
    const char* total;
    QLineEdit* frmDice::*countMember;
    QScrollBar* frmDice::*countSpinnerMember;
    QLineEdit* frmDice::*adjustmentMember;
    QScrollBar* frmDice::*adjustmentSpinnerMember;
    QLineEdit* frmDice::*totalMember;
    int adjustmentLength;
};

// Row order matches DiceRows, D4 to D100. The adjustment box takes 2 typed characters for D4 to
// D12 and 4 for D20 and D100.
const RowSpec kRows[7] = {
    {"D4 =", "Label4", "Text1", "VScroll2", "Text7", "VScroll12", "txtD4", &frmDice::Text1,
     &frmDice::VScroll2, &frmDice::Text7, &frmDice::VScroll12, &frmDice::txtD4, 2},
    {"D6 =", "Label5", "Text2", "VScroll3", "Text8", "VScroll11", "txtD6", &frmDice::Text2,
     &frmDice::VScroll3, &frmDice::Text8, &frmDice::VScroll11, &frmDice::txtD6, 2},
    {"D8 =", "Label6", "Text3", "VScroll4", "Text9", "VScroll10", "txtD8", &frmDice::Text3,
     &frmDice::VScroll4, &frmDice::Text9, &frmDice::VScroll10, &frmDice::txtD8, 2},
    {"D10=", "Label7", "Text4", "VScroll5", "Text10", "VScroll9", "txtD10", &frmDice::Text4,
     &frmDice::VScroll5, &frmDice::Text10, &frmDice::VScroll9, &frmDice::txtD10, 2},
    {"D12=", "Label8", "Text5", "VScroll6", "Text11", "VScroll8", "txtD12", &frmDice::Text5,
     &frmDice::VScroll6, &frmDice::Text11, &frmDice::VScroll8, &frmDice::txtD12, 2},
    {"D20=", "Label9", "Text6", "VScroll7", "Text12", "VScroll1", "txtD20", &frmDice::Text6,
     &frmDice::VScroll7, &frmDice::Text12, &frmDice::VScroll1, &frmDice::txtD20, 4},
    {"D100=", "Label10", "Text14", "VScroll13", "Text13", "VScroll14", "Text15", &frmDice::Text14,
     &frmDice::VScroll13, &frmDice::Text13, &frmDice::VScroll14, &frmDice::Text15, 4},
};

} // namespace

frmDice::Row frmDice::makeRow(int index) {
    const RowSpec& spec = kRows[index];
    const int y = kFirstRowY + index * kRowPitch;
    const QString caption = QString::fromLatin1(spec.caption);
    Row row;
    // The count box takes 2 typed characters, although its spinner can write "100".
    row.count = greyBox(Frame1, spec.count, {32, y, 25, 19}, 2, QStringLiteral("0"));
    row.countSpinner = spinner(Frame1, spec.countSpinner, 56, y, -100, 0);
    row.label = largeLabel(Frame1, spec.label, caption, {88, y, 55, 19});
    row.label->setBuddy(row.count);
    row.adjustment = greyBox(Frame1, spec.adjustment, {144, y, 25, 19}, spec.adjustmentLength,
                             QStringLiteral("0"));
    // The adjustment spinner starts at 0 and, negated, shows adjustments from -100 to 100.
    row.adjustmentSpinner = spinner(Frame1, spec.adjustmentSpinner, 168, y, -100, 100);
    // The total starts empty, and a row whose count reads as 0 keeps it through every Roll.
    row.total = greyBox(Frame1, spec.total, {200, y, 33, 19}, 4, QString());

    // "D4 =" gives "D4" and "D100=" gives "D100" for the accessible names.
    const QString die = QString(caption).remove(QLatin1Char('=')).trimmed();
    row.countSpinner->setAccessibleName(die + QStringLiteral(" count spinner"));
    row.adjustment->setAccessibleName(die + QStringLiteral(" adjustment"));
    row.adjustmentSpinner->setAccessibleName(die + QStringLiteral(" adjustment spinner"));
    row.total->setAccessibleName(die + QStringLiteral(" total"));
    showNegated(row.countSpinner, row.count);
    showNegated(row.adjustmentSpinner, row.adjustment);

    // Filled through member pointers, so each public member and m_rows point at the same controls.
    this->*spec.countMember = row.count;
    this->*spec.countSpinnerMember = row.countSpinner;
    this->*spec.adjustmentMember = row.adjustment;
    this->*spec.adjustmentSpinnerMember = row.adjustmentSpinner;
    this->*spec.totalMember = row.total;
    return row;
}
void frmDice::Form_Load() {
    setOuterSize(267, 242);
    placeOnScreen(2);
}

// Closing the window clears its mark in the Tools menu.
bool frmDice::Form_QueryUnload(UnloadMode) {
    // Without a main form there is no menu mark to clear.
    if (MDIForm1* main = Forms::find<MDIForm1>())
        main->mnuDice->setChecked(false);
    return true;
}

void frmDice::setRandomSource(std::unique_ptr<RandomSource> source) {
    // Replacing the source destroys the previous one.
    m_random = std::move(source);
}

void frmDice::cmdRoll_Click() {
    DiceRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {m_rows[i].count->text(), m_rows[i].adjustment->text(), m_rows[i].total->text()};
    rollDice(rows, *m_random);
    for (std::size_t i = 0; i < rows.size(); ++i)
        TypedLength::write(m_rows[i].total, rows[i].total);
}
