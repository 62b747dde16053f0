/*
 * Collects timings in one process-wide map and divides the medians of two names for each declared
 * ratio. A ratio holds only names, looked up when printing, so it may be declared before its
 * samples exist.
 */
#include "Ratios.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

namespace bench {
namespace {

std::map<std::string, std::vector<double>>& Samples() {
    static std::map<std::string, std::vector<double>> samples;
    return samples;
}

// Created on first use, so constants in other source files can declare ratios during their own
// initialisation, in whatever order that happens.
std::vector<std::tuple<std::string, std::string, std::string>>& Ratios() {
    static std::vector<std::tuple<std::string, std::string, std::string>> ratios;
    return ratios;
}

}  // namespace

void RecordSeconds(const std::string& name, double seconds) { Samples()[name].push_back(seconds); }

void DeclareRatio(const std::string& ratio, const std::string& numerator, const std::string& denominator) {
    for (const auto& r : Ratios())
        if (std::get<0>(r) == ratio) return;
    Ratios().emplace_back(ratio, numerator, denominator);
}

double MedianSeconds(const std::string& name) {
    auto it = Samples().find(name);
    if (it == Samples().end() || it->second.empty()) return 0;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // With an even count the two middle values are averaged: 1, 2, 4, 9 gives 3.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void PrintRatios() {
    for (const auto& [ratio, numerator, denominator] : Ratios()) {
        const double a = MedianSeconds(numerator), b = MedianSeconds(denominator);
        if (a > 0 && b > 0) std::printf("ratio %s %.3f\n", ratio.c_str(), a / b);
    }
    std::fflush(stdout);
}

}  // namespace bench
