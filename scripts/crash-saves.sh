#!/usr/bin/env bash
# Kills the release build of the game RUNS times (default 200) at random moments while it plays and saves, over the
# three slots, and checks after each kill that the slot opens and keeps all the progress acknowledged before it; then
# continues each slot to a clean end. The same test runs a few kills in ./test (tests/app/crash_save_test.cpp,
# docs/reliability.md). SEED (printed) repeats the plan of kills; their exact moments depend on the machine's speed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-200}"
seed="${2:-$(date +%s)}"
for value in "$runs" "$seed"; do
  case "$value" in
    '' | *[!0-9]*) echo "usage: scripts/crash-saves.sh [runs] [seed]" >&2; exit 2 ;;
  esac
done

cmake --preset release >/dev/null
cmake --build build/release -j8 --target ascend ascend_tests
echo "crash-saves: $runs kills, seed $seed"
ASCEND_CRASH_RUNS="$runs" ASCEND_CRASH_SEED="$seed" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  build/release/ascend_tests --gtest_filter='CrashSaves.*'
