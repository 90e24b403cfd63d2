#!/usr/bin/env bash
# Plays 24 game hours of a new game headless on the release build (built if needed), samples the game's resident
# memory (VmRSS) every second while it runs, and fails when it grows 5 % or more over its value at the first game hour,
# or when the slot does not load back with the same stage and hero level. Game time is read from the log while the
# run goes: the simulator logs the game seconds played every game minute. Prints the figures (docs/reliability.md).
# SOAK_SECONDS shortens a trial run; SOAK_SEED (default 1) chooses the game's seed.
set -euo pipefail
cd "$(dirname "$0")/.."
game_seconds="${SOAK_SECONDS:-86400}"
seed="${SOAK_SEED:-1}"
for value in "$game_seconds" "$seed"; do
  case "$value" in
    '' | *[!0-9]*) echo "usage: [SOAK_SECONDS=S] [SOAK_SEED=N] scripts/soak.sh" >&2; exit 2 ;;
  esac
done
readonly BASELINE=3600 MAX_GROWTH_PERCENT=5

cmake --preset release >/dev/null
cmake --build build/release -j8 --target ascend
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
saves="$work/saves"
started=$EPOCHREALTIME
build/release/ascend --headless --save-dir "$saves" --new-game 长跑 --slot 1 --sim-seconds "$game_seconds" \
  --seed "$seed" >"$work/summary.json" 2>"$work/game.log" &
pid=$!

# One line per second: game seconds so far, resident kB.
: >"$work/samples"
while rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) && [[ -n "$rss" ]]; do
  played=$(grep -o '模拟进度 [0-9]*' "$work/game.log" | tail -n 1 | cut -d ' ' -f 2 || true)
  echo "${played:-0} $rss" >>"$work/samples"
  sleep 1
done
status=0
wait "$pid" || status=$?
pid=""
wall=$(awk -v from="$started" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.1f", to - from }')
summary=$(cat "$work/summary.json")
echo "soak: seed $seed, $game_seconds game seconds in $wall s wall, exit status $status"
echo "summary: $summary"

failed=0
if ((status != 0)) || [[ "$summary" != *'"saved":true'* ]]; then
  echo "FAIL: the run did not end with a saved slot" >&2
  tail -20 "$work/game.log" >&2
  failed=1
fi

# The hourly table, and the growth over the first game hour of the end and of the peak after it.
awk -v baseline="$BASELINE" -v limit="$MAX_GROWTH_PERCENT" -v total="$game_seconds" -v wall="$wall" '
  { game[NR] = $1; rss[NR] = $2 }
  END {
    hour = 0
    printf "%10s %12s\n", "game hour", "VmRSS (kB)"
    for (i = 1; i <= NR; i++) {
      if (game[i] >= hour * 3600) { printf "%10d %12d\n", hour, rss[i]; hour++ }
      if (base == "" && game[i] >= baseline) base = rss[i]
      if (base != "" && rss[i] > peak) peak = rss[i]
    }
    printf "samples %d, game seconds per wall second %.1f\n", NR, total / wall
    if (base == "") { print "FAIL: the run never reached the first game hour"; exit 1 }
    end_growth = (rss[NR] - base) * 100 / base
    peak_growth = (peak - base) * 100 / base
    printf "VmRSS at the first game hour %d kB, at the end %d kB (%+.2f %%), peak after it %d kB (%+.2f %%)\n",
           base, rss[NR], end_growth, peak, peak_growth
    if (peak_growth >= limit) { printf "FAIL: memory grew %.2f %% after the first game hour\n", peak_growth; exit 1 }
  }' "$work/samples" || failed=1

# The slot loads back as it was left.
stage=$(grep -o '"stage_level":[0-9]*' <<<"$summary" || true)
level=$(grep -o '"hero_level":[0-9]*' <<<"$summary" || true)
again=$(build/release/ascend --headless --save-dir "$saves" --continue --slot 1 --sim-seconds 0 2>>"$work/game.log" ||
  true)
echo "loaded back: $again"
if [[ -z "$stage" || "$again" != *'"saved":true'* || "$again" != *"$stage"[,}]* || "$again" != *"$level"[,}]* ]]; then
  echo "FAIL: the slot did not load back with $stage and $level" >&2
  failed=1
fi
exit "$failed"
