#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace generator {

// The program's one source of random numbers, shared by the entry builders and the number picker: uniform
// values in [0, 1). Every run starts it in the same fixed state, so that the builds that do not reseed it give
// the same entries in every run; only the Random build type and the picker's "Random Selection" reseed it,
// from the clock.
//
// Underneath is the 64-bit Mersenne Twister of the standard library in its standard start state (seed 5489);
// a value is the top 53 bits of one output scaled by 2^-53, so it is never 1 and the sequence is the same with
// every standard library.
class RandomSource {
public:
    // The clock that reseeding reads: by default the system clock in nanoseconds.
    using Clock = std::function<std::uint64_t()>;
    explicit RandomSource(Clock clock = SystemClock);

    // The next value, uniform in [0, 1).
    double Next();
    // A whole number from 1 to m, each equally likely: the whole part of the next value times m, plus 1.
    int Draw(int m);

    void ReseedFromClock();

    static std::uint64_t SystemClock();

private:
    std::mt19937_64 mEngine;
    Clock mClock;
};

}  // namespace generator
