#pragma once

#include <string>

// Timings that benchmarks of one run compare with each other. A benchmark records the time of each of its
// iterations under a name; a ratio compares the medians of two names. After every benchmark has run, the
// program prints one line "ratio NAME VALUE" per ratio whose two names both have samples.
namespace bench {

void RecordSeconds(const std::string& name, double seconds);
void DeclareRatio(const std::string& ratio, const std::string& numerator, const std::string& denominator);

double MedianSeconds(const std::string& name);  // 0 without samples
void PrintRatios();

}  // namespace bench
