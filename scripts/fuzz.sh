#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each over a fixed number of inputs,
# seeded from the project's own files. A crash, leak or timeout fails.
#   bash scripts/fuzz.sh [runs per harness]     (default 20000)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}
bash scripts/deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORNWICK_FUZZ=ON >/dev/null
cmake --build build-fuzz

# Seeds: the files each parser reads in the program.
seeds=build-fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{options,tips,codec,article,dispatch}
printf "'Options. You can manually change the settings here.\r\nShowLogin = True\r\nMultipleCursors = True\r\n" >"$seeds/options/default"
printf "'Options\r\nShowLogin = False\r\nMultipleCursors = FALSE\r\n" >"$seeds/options/off"
printf '"quoted", field\nShowLogin = 0\rMultipleCursors = yes' >"$seeds/options/irregular"
printf 'you can build a house with 30 wood\r\nyour villagers gather faster with upgrades\r\n\r\nthe last line has no break' >"$seeds/tips/tips"
find articles src/core/resourcearticles -name '*.txt' | while read -r f; do cp "$f" "$seeds/article/$(echo "$f" | tr / _)"; done
find articles -name '*.txt' | sort | sed -n 1,40p | while read -r f; do cp "$f" "$seeds/codec/$(echo "$f" | tr / _)"; done
find articles -name dispatch.table | while read -r f; do cp "$f" "$seeds/dispatch/$(echo "$f" | tr / _)"; done
cp "$seeds"/tips/* "$seeds/codec/"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for harness in options tips codec article dispatch; do
  corpus=build-fuzz/corpus/$harness
  mkdir -p "$corpus"
  echo "fuzz_$harness: $runs runs"
  build-fuzz/bin/fuzz_$harness -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" "$seeds/$harness" 2>"build-fuzz/fuzz_$harness.log" ||
    { tail -40 "build-fuzz/fuzz_$harness.log" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units|^Done' "build-fuzz/fuzz_$harness.log" || true
done
