/*
 * Turns engine output into fractions and whole numbers; reseeding restarts the sequence from
 * whatever the clock function returns.
 */
#include "generator/RandomSource.h"

#include <algorithm>
#include <chrono>

namespace generator {

RandomSource::RandomSource(Clock clock) : mClock(std::move(clock)) {}

double RandomSource::Next() { return double(mEngine() >> 11) * 0x1.0p-53; }

// With m = 49, a value of 0.5 gives 24.5, cut to 24, so 25.
int RandomSource::Draw(int m) { return std::min(int(Next() * m), m - 1) + 1; }

void RandomSource::ReseedFromClock() { mEngine.seed(mClock()); }

std::uint64_t RandomSource::SystemClock() {
    return std::uint64_t(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

}  // namespace generator
