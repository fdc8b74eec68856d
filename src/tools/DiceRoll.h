#pragma once

#include <QString>
#include <array>

namespace vellum {

class RandomSource;

// The three text boxes of one row of the dice roller.
struct DiceRow {
    QString count;
    QString adjustment;
    QString total;
};

// D4, D6, D8, D10, D12, D20 and D100, in this order.
using DiceRows = std::array<DiceRow, 7>;
inline constexpr std::array<int, 6> DiceSides{4, 6, 8, 10, 12, 20};

// A number rounded to the nearest integer, a half to the even neighbour.
qint64 roundHalfEven(double value);

// One press of Roll: reseeds the source, then rolls every row whose count
// reads as a number other than 0 and writes its total. The adjustment is
// added to every die; a sum of 0 is written as "-1"; a row whose count
// reads as 0 keeps its total. A D100 die is a tens die (0 to 90) and a
// units die (0 to 9). Texts that are not numbers read as their leading
// number, or 0.
void rollDice(DiceRows& rows, RandomSource& random);

} // namespace vellum
