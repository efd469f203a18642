#!/bin/bash
# The real game in a window on a virtual X display, drawn by software OpenGL. Prints:
#   - the delay from launch to the first frame presented, over five launches on new data folders, one on a used folder,
#     and three of the bare window;
#   - the CPU used by a still window (a new player's first level, and the largest board) and by a hidden one;
#   - the game's peak and resident memory, next to those of a bare window with the same kind of GL context;
#   - the CPU used while the screen animates (the menu with its pulsing level bubble, the menu with the daily panel
#     that opened by itself, and the largest board while its arrows are tapped and slide out), each beside the bare
#     window's share in the same run and as a multiple of it, with the game's peak memory in each.
# Usage: bench/window.sh [BUILD-FOLDER]   (build by default, with the targets mirefell, bare_window, window_setup
# and first_frame_probe built). It needs Xvfb and xdotool (Debian's xvfb and xdotool), which only this script uses.
# MEASURE_SECONDS (20) is how long CPU use is counted, SETTLE_SECONDS (10) how long a window is left first. With
# SCREENSHOT_FOLDER set, the still windows are saved there as PNG files (with ImageMagick's import), to see what was
# measured.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
measure=${MEASURE_SECONDS:-20}
settle=${SETTLE_SECONDS:-10}
ticks=$(getconf CLK_TCK)
scratch=$(mktemp -d)
pids=()

cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "window.sh needs $tool: apt-get install xvfb xdotool" >&2; exit 2; }
done

# A display of its own, whichever number is free.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 2>"$scratch/xvfb.log" &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
status_mb() { awk -v field="$2:" '$1 == field {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# The share of one core that the process uses over MEASURE_SECONDS.
cpu_percent() {
    local before after
    before=$(cpu_ticks "$1")
    sleep "$measure"
    after=$(cpu_ticks "$1")
    awk -v used=$((after - before)) -v ticks="$ticks" -v seconds="$measure" \
        'BEGIN {printf "%.1f%%", 100 * used / ticks / seconds}'
}

screenshot() {
    if [[ -n ${SCREENSHOT_FOLDER-} ]]; then import -window root "$SCREENSHOT_FOLDER/$1.png" || true; fi
}

start() {  # PROGRAM ARGUMENT...: starts it in the background; its id is in $started
    "$build/bin/$1" "${@:2}" 2>>"$scratch/$1.log" &
    started=$!
    pids+=("$started")
}

# The loading screen stays 5 s, then the arrows fly in: the window is still only after that, and then it settles.
wait_for_board() {
    sleep 8
}

stop() {
    kill "$1"
    wait "$1" 2>/dev/null || true
}

# PROGRAM ARGUMENT...: seconds from launch to its first frame presented.
first_frame() {
    local mark=$scratch/first-frame-$RANDOM
    MIREFELL_LAUNCHED_NS=$(date +%s%N) MIREFELL_FIRST_FRAME_FILE=$mark \
        LD_PRELOAD=$(realpath "$build/lib/libfirst_frame_probe.so") start "$@"
    for _ in $(seq 200); do [[ -s $mark ]] && break; sleep 0.05; done
    echo "$(cat "$mark" 2>/dev/null || echo 'no frame within 10') s"
    stop "$started"
}

echo "== First frame after launch"
for launch in 1 2 3 4 5; do
    echo "game, new data folder, launch $launch: $(first_frame mirefell --data-dir "$scratch/first-$launch")"
done
echo "game, the last folder again: $(first_frame mirefell --data-dir "$scratch/first-5")"
for launch in 1 2 3; do echo "bare window, launch $launch: $(first_frame bare_window)"; done

echo "== CPU of a still window, over $measure s after $settle s"
largest=$scratch/largest
mkdir -p "$largest"
cp assets/levels/level_270.json "$largest/"
start mirefell --data-dir "$scratch/largest-data" --levels "$largest"
wait_for_board
sleep "$settle"
echo "largest board (level 270's): $(cpu_percent "$started")"
screenshot still-largest
stop "$started"

start mirefell --data-dir "$scratch/game-data"
game=$started
wait_for_board
sleep "$settle"
echo "new player's first level: $(cpu_percent "$game")"
screenshot still-first

echo "== CPU of the hidden window (unmapped, as a window manager does when it minimises), over $measure s"
window=$(xdotool search --sync --pid "$game" | tail -1)
xdotool windowunmap "$window"
sleep 2
echo "hidden: $(cpu_percent "$game")"
xdotool windowmap "$window"
sleep 2
echo "shown again: $(cpu_percent "$game")"

echo "== Memory (MB): peak (VmHWM) and resident (VmRSS)"
echo "game: peak $(status_mb "$game" VmHWM), resident $(status_mb "$game" VmRSS)"
stop "$game"
start bare_window
sleep "$settle"
bare_cpu=$(cpu_percent "$started")
echo "bare window: peak $(status_mb "$started" VmHWM), resident $(status_mb "$started" VmRSS), CPU $bare_cpu"
stop "$started"

# SHARE: "SHARE of a core, RATIO× the bare window's".
beside_bare() {
    awk -v game="${1%\%}" -v bare="${bare_cpu%\%}" -v share="$1" -v bare_share="$bare_cpu" \
        'BEGIN {printf "%s of a core, %.1fx the bare window'"'"'s %s", share, game / bare, bare_share}'
}

# FOLDER WHEN: a player at level 10 who took the day's reward at WHEN (an ISO time; the panel opens the day after).
returning_player() {
    "$build/bin/window_setup" save "$1" 10
    echo "{\"instances\": [{\"lastRewardTimeStr\": \"$2\", \"lastReward\": 1}]}" \
        >"$1/dailyrewards/dailyrewards_save.json"
}

echo "== CPU while the screen animates, over $measure s after $settle s, beside the bare window's above"
returning_player "$scratch/menu-data" "$(date -u -d '-1 hour' +%Y-%m-%dT%H:%M:%SZ)"
start mirefell --data-dir "$scratch/menu-data"
sleep "$settle"
echo "menu with its pulsing bubble: $(beside_bare "$(cpu_percent "$started")"); peak $(status_mb "$started" VmHWM) MB"
screenshot menu
stop "$started"

returning_player "$scratch/daily-data" "$(date -u -d '-1 day' +%Y-%m-%dT%H:%M:%SZ)"
start mirefell --data-dir "$scratch/daily-data"
sleep "$settle"
echo "menu with the daily panel open by itself: $(beside_bare "$(cpu_percent "$started")");" \
    "peak $(status_mb "$started" VmHWM) MB"
screenshot daily
stop "$started"

# The taps that clear level 270's board one arrow at a time, found by playing it without a window at the same pace.
tap_seconds=0.5
"$build/bin/window_setup" taps "$largest" 540x960 "$tap_seconds" >"$scratch/taps" 2>>"$scratch/window_setup.log"
start mirefell --data-dir "$scratch/sliding-data" --levels "$largest"
sliding=$started
sleep "$settle"
window=$(xdotool search --sync --pid "$sliding" | tail -1)
(while read -r x y; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep "$tap_seconds"
done <"$scratch/taps") &
tapping=$!
pids+=("$tapping")
share=$(cpu_percent "$sliding")
taps=$(wc -l <"$scratch/taps")
echo "largest board, an arrow tapped every $tap_seconds s ($taps in all) to slide out: $(beside_bare "$share");" \
    "peak $(status_mb "$sliding" VmHWM) MB"
screenshot sliding
kill "$tapping" 2>/dev/null || true
stop "$sliding"
