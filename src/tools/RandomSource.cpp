/*
 * Supplies the program's random source: a 64-bit Mersenne Twister seeded from the high-resolution
 * clock's nanosecond count, once at construction and again on every reseed.
 */
#include "tools/RandomSource.h"

#include <chrono>
#include <random>

namespace vellum {

namespace {

class ClockRandomSource : public RandomSource {
public:
    // Seeding at construction makes next usable before any reseed.
    ClockRandomSource() { reseed(); }

    void reseed() override {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
        m_engine.seed(static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    }

    // The top 53 bits of a draw, scaled: exactly representable, never 1.
    double next() override { return double(m_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_engine;
};

} // namespace

std::unique_ptr<RandomSource> clockRandomSource() {
    return std::make_unique<ClockRandomSource>();
}

} // namespace vellum
