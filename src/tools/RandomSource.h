#pragma once

#include <memory>

namespace vellum {

// A uniform random source on [0, 1) that the dice roller reseeds from the
// clock before every roll. Tests put a fixed sequence in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A number r with 0 <= r < 1.
    virtual double next() = 0;
};

// The program's source: a Mersenne Twister seeded from the clock.
std::unique_ptr<RandomSource> clockRandomSource();

} // namespace vellum
