#!/usr/bin/env bash
# Installs what is missing, builds Kadrimo 3 and starts it on the data folder data/ (made with demo data the
# first time).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kadrimo kadrimo-makedb
if [ ! -e data/drawdata.kdm ] && [ ! -e data/userdata.kdm ]; then
  build/kadrimo-makedb --demo data
fi
cd data
exec ../build/kadrimo
