#!/usr/bin/env bash
# Installs what is missing, refuses unformatted sources, builds Kadrimo 3, runs every test and every benchmark
# once (its short run, which checks no timing); then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test again.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
./scripts/check-format
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
(cd build && QT_QPA_PLATFORM=offscreen KADRIMO_BENCH_SHORT=1 timeout 300 ./bench/kadrimo-bench)

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKADRIMO_SANITIZE=ON -DKADRIMO_BENCH=OFF
cmake --build build/asan -j"$jobs"
(cd build/asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
