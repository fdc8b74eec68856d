#include "tools/DiceRoll.h"

#include "canvas/LineWidth.h"
#include "tools/RandomSource.h"

#include <cmath>

namespace vellum {

namespace {

constexpr std::size_t D100Row = 6;

// Totals are wide enough for any sum the boxes allow, so the true total
// shows even when four-digit adjustments go past 16 bits.
QString totalText(qint64 sum) {
    return sum == 0 ? QStringLiteral("-1") : QString::number(sum);
}

qint64 countOf(const DiceRow& row) {
    return roundHalfEven(leadingNumber(row.count));
}

} // namespace

qint64 roundHalfEven(double value) {
    // The default floating-point rounding mode is to nearest, ties to even.
    return static_cast<qint64>(std::nearbyint(value));
}

void rollDice(DiceRows& rows, RandomSource& random) {
    random.reseed();
    for (std::size_t i = 0; i < DiceSides.size(); ++i) {
        DiceRow& row = rows[i];
        if (leadingNumber(row.count) == 0)
            continue;
        qint64 sum = 0;
        for (qint64 n = countOf(row); n > 0; --n) {
            const double r = random.next();
            const double a = leadingNumber(row.adjustment);
            const int die = static_cast<int>(r * DiceSides[i]) + 1;
            sum += roundHalfEven(a + die);
        }
        row.total = totalText(sum);
    }

    DiceRow& row = rows[D100Row];
    if (leadingNumber(row.count) == 0)
        return;
    qint64 sum = 0;
    for (qint64 n = countOf(row); n > 0; --n) {
        const int tens = static_cast<int>(random.next() * 10) * 10;
        const double a = leadingNumber(row.adjustment);
        const int units = static_cast<int>(random.next() * 10);
        sum += tens + roundHalfEven(a + units);
    }
    row.total = totalText(sum);
}

} // namespace vellum
