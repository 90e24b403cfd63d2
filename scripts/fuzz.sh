#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60) in the sanitizer build, from its seed corpus under fuzz/corpus.
# FUZZ_SEED repeats a run (the seed is printed). A fault stops the script; the input that caused it is left in
# build/debug/fuzz-crashes/, and running the target on that file alone repeats it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
seed="${FUZZ_SEED:-$(date +%s)}"
case "$seconds" in
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [seconds]" >&2; exit 2 ;;
esac

targets=()
for source in fuzz/*_fuzzer.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --preset debug >/dev/null
cmake --build build/debug --target "${targets[@]}"

crashes=build/debug/fuzz-crashes
mkdir -p "$crashes"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
for target in "${targets[@]}"; do
  build/debug/"$target" --seconds "$seconds" --seed "$seed" --crash-dir "$crashes" "fuzz/corpus/${target%_fuzzer}"
done
