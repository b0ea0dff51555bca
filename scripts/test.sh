#!/usr/bin/env bash
# Installs what is missing, builds Tornwick and its tests with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --tests
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORNWICK_TESTS=ON -DTORNWICK_SANITIZE=ON -DTORNWICK_REQUIRE_CONTENT=ON
cmake --build build-test
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
