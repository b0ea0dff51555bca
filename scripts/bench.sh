#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints the three speed figures in one
# run: the information window's slowest subject, the longest article, and the
# start against a minimal Qt Widgets program. Goals: 2 ms, 4 ms, 1.5.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORNWICK_BENCH=ON >/dev/null
cmake --build build-bench >/dev/null
export QT_QPA_PLATFORM=offscreen
bin=build-bench/bin
figure() { grep -o "$1=[0-9.]*" | head -1 | cut -d= -f2; }

info=$("$bin/bench_info" --benchmark_filter=OpenFill 2>/dev/null)
article=$("$bin/bench_strategy" --benchmark_filter=ShowStrategyArticleLongest 2>/dev/null)
start=$("$bin/bench_startup" 2>/dev/null)

echo "information window, slowest subject (goal <= 2 ms):"
echo "$info" | grep '^BM_' | while read -r line; do
    printf '  %-8s %s: median %s ms, min %s ms (all subjects: median %s ms)\n' \
        "$(echo "$line" | sed -E 's/^BM_OpenFillPaint([A-Za-z]+).*/\1/')" "${line##* }" \
        "$(echo "$line" | figure 'slowest median ms')" "$(echo "$line" | figure 'slowest min ms')" \
        "$(echo "$line" | figure ' median ms')"
done
echo "longest article composed, written and painted (goal <= 4 ms):"
printf '  median %s ms, min %s ms\n' \
    "$(echo "$article" | grep '_median ' | awk '{print $2}')" "$(echo "$article" | grep '_min ' | awk '{print $2}')"
echo "start to the first painted window, against a minimal program (goal <= 1.5):"
printf '  ratio of medians %s, of mins %s (program median %s ms, minimal %s ms)\n' \
    "$(echo "$start" | figure 'ratio of medians')" "$(echo "$start" | figure 'ratio of mins')" \
    "$(echo "$start" | figure 'program median ms')" "$(echo "$start" | figure 'minimal median ms')"
