#pragma once

#include "shell/Form.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vellum {
class RandomSource;
}

// The dice roller: a count, an adjustment and a total for each of D4, D6,
// D8, D10, D12, D20 and D100, and "Roll".
class frmDice : public vellum::Form {
    Q_OBJECT
public:
    frmDice();
    ~frmDice() override;

    QGroupBox* Frame1;
    QLabel* Label1; // "Dice to Roll"
    QLabel* Label2; // "Adjust"
    QLabel* Label3; // "Total"

    // Count boxes and their spinners, D4 to D20, then D100.
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text14;
    QScrollBar *VScroll2, *VScroll3, *VScroll4, *VScroll5, *VScroll6, *VScroll7, *VScroll13;
    // Adjustment boxes and their spinners.
    QLineEdit *Text7, *Text8, *Text9, *Text10, *Text11, *Text12, *Text13;
    QScrollBar *VScroll12, *VScroll11, *VScroll10, *VScroll9, *VScroll8, *VScroll1, *VScroll14;
    // Totals.
    QLineEdit *txtD4, *txtD6, *txtD8, *txtD10, *txtD12, *txtD20, *Text15;
    QPushButton* cmdRoll;

    void cmdRoll_Click();

    // Tests roll with a fixed sequence in place of the clock-seeded source.
    void setRandomSource(std::unique_ptr<vellum::RandomSource> source);

protected:
    void Form_Load() override;
    bool Form_QueryUnload(vellum::UnloadMode mode) override;

private:
    struct Row {
        QLabel* label;
        QLineEdit* count;
        QScrollBar* countSpinner;
        QLineEdit* adjustment;
        QScrollBar* adjustmentSpinner;
        QLineEdit* total;
    };
    Row makeRow(int index);

    std::array<Row, 7> m_rows;
    std::unique_ptr<vellum::RandomSource> m_random;
};
