#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Measures the game next to bare Qt 6 windows that do the same visible work and
# next to GNOME Four-in-a-row, the desktop's own two-player board game, on a
# private Xvfb display: start-up time to the first mapped window, and CPU,
# wake-ups and memory at rest and with a blinking line, also with the
# accessibility bridge on. What the figures mean: bench/README.md.
# Settings come from the environment:
#
#   BUILD=<repository>/build build directory (configured as RelWithDebInfo)
#   JOBS=$(nproc)            parallel build jobs
#   RUNS=20                  timed start-ups per program
#   WARMUP=2                 untimed start-ups per program first (disk and font caches)
#   IDLE_RUNS=3              idle measurements per program
#   IDLE_SECONDS=10          length of one idle measurement
#   SETTLE_SECONDS=2         wait after the first window is mapped, before measuring idle
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
JOBS=${JOBS:-$(nproc)}
RUNS=${RUNS:-20}
WARMUP=${WARMUP:-2}
IDLE_RUNS=${IDLE_RUNS:-3}
IDLE_SECONDS=${IDLE_SECONDS:-10}
SETTLE_SECONDS=${SETTLE_SECONDS:-2}
RESULTS_DIR=$ROOT/bench/results

# Targets: the game starts within this factor of the bare window that shows
# text; while idle it spends at most this factor of the CPU time of the bare
# window that shows the same changes (its yardstick, measured in the same run);
# resident memory in MiB. Wake-ups a second have a target per program, and
# each program its yardstick, in the table of idle programs below.
MAX_STARTUP_RATIO=1.2
MAX_IDLE_CPU_RATIO=1.25
MAX_RSS_MIB=37
# Both programs' main window has this size.
MAIN_SIZE=446x178
# The peer, and what it needs to start quietly under the game's conditions, with
# no session bus and no accessibility bus: GSettings keeps its settings in memory
# instead of failing to reach the settings service when the game saves them at
# the end, and GTK leaves its accessibility bridge off instead of warning that
# the bus is missing (without a bus, Qt's stays off by itself).
PEER=/usr/games/four-in-a-row
PEER_ENV=(GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1)

note() { echo "bench: $*" >&2; }
die() { echo "bench: $*" >&2; exit 1; }

# --- Everything started here is ended here, however the script ends. ---------
work=$(mktemp -d /tmp/ternio-bench.XXXXXX)
xvfb_pid=""
probe_pid=""
bus_pids=() # the session bus, the accessibility bus launcher and its bus, the registry
cleanup() {
    set +e # a failing kill or wait here must not cut the cleanup short
    # Ended, the probe ends and reaps its program before it goes.
    if [[ -n $probe_pid ]]; then
        kill "$probe_pid" 2>/dev/null
        wait "$probe_pid" 2>/dev/null
    fi
    local pid
    for pid in "${bus_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${bus_pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- Packages, only those missing, so that a warm machine stays offline. -----
missing=()
for package in cmake ninja-build g++ qt6-base-dev xvfb libxcb1-dev dbus-daemon dbus-bin at-spi2-core \
    four-in-a-row; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    note "installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# --- Build both programs the same way. ---------------------------------------
note "building in $BUILD"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/cmake.log" 2>&1 ||
    { cat "$work/cmake.log" >&2; die "configuring failed"; }
cmake --build "$BUILD" -j "$JOBS" --target Ternio game_in_play bare_window bench_probe >>"$work/cmake.log" 2>&1 ||
    { tail -n 40 "$work/cmake.log" >&2; die "building failed"; }
GAME=$BUILD/ternio
GAME_IN_PLAY=$BUILD/bench/game_in_play
BARE=$BUILD/bench/bare_window
PROBE=$BUILD/bench/bench_probe

# --- A display of our own. ---------------------------------------------------
# -displayfd makes Xvfb pick a free display number itself and write it out once
# it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; die "Xvfb did not start"; }
    sleep 0.05
done
[[ -s $work/display ]] || die "Xvfb did not report a display"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No program should reach a desktop session the caller may have.
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
note "Xvfb on $DISPLAY"

# --- The buses a screen reader reads programs through, started as the end-to-end
# suite starts them: a session bus that starts no services of its own, and the
# accessibility bus with its registry. Only the runs "a11y" are given them. -----
until_ok() { # until_ok SECONDS COMMAND...: runs the command every 50 ms until it succeeds
    local tries=$(($1 * 20))
    shift
    until "$@" >/dev/null 2>&1; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}
has_owner() { # has_owner BUS NAME
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:"$2" | grep -q 'boolean true'
}
mkdir -m 700 "$work/bus"
# The end-to-end suite's bus configuration, listening in our own folder.
sed "s|{dir}|$work/bus|" "$ROOT/tests/e2e/harness/session-bus.conf" >"$work/session-bus.conf"
dbus-daemon --config-file "$work/session-bus.conf" --nofork --nopidfile --print-address=3 \
    3>"$work/bus-address" 2>"$work/dbus.log" &
bus_pids+=($!)
until_ok 5 test -s "$work/bus-address" || die "the session bus did not start: $(cat "$work/dbus.log")"
session_bus=$(head -n 1 "$work/bus-address")
DBUS_SESSION_BUS_ADDRESS=$session_bus GSETTINGS_BACKEND=memory \
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi-bus-launcher.log" 2>&1 &
launcher_pid=$!
bus_pids+=("$launcher_pid")
until_ok 10 has_owner "$session_bus" org.a11y.Bus || die "the accessibility bus did not start"
# The launcher's own bus is ended by its process id, as everything here is.
for pid in $(ps -o pid= --ppid "$launcher_pid"); do
    bus_pids+=("$pid")
done
a11y_bus=$(dbus-send --bus="$session_bus" --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
DBUS_SESSION_BUS_ADDRESS=$session_bus /usr/libexec/at-spi2-registryd >"$work/at-spi2-registryd.log" 2>&1 &
bus_pids+=($!)
until_ok 10 has_owner "$a11y_bus" org.a11y.atspi.Registry || die "the accessibility registry did not start"
# Qt starts its bridge only when a screen reader runs, unless told to; GTK
# starts its own whenever the accessibility bus is there.
A11Y_ENV=(DBUS_SESSION_BUS_ADDRESS="$session_bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
PEER_A11Y_ENV=(DBUS_SESSION_BUS_ADDRESS="$session_bus" GSETTINGS_BACKEND=memory)
note "session bus and accessibility bus up"

# --- One run of one program: fresh working directory, ended by SIGTERM. ------
# Leaves the probe's key=value line in $line; stops the benchmark if anything
# went wrong. It runs in this shell, not in $(...), so that the trap can see
# and end the probe. The program gets the assignments in run_env on top of
# this script's environment.
run_env=()
probe() {
    local dir rc=0
    dir=$(mktemp -d "$work/cwd.XXXXXX")
    env "${run_env[@]}" "$PROBE" --dir "$dir" --log "$work/programs.log" "$@" >"$work/probe.out" &
    probe_pid=$!
    wait "$probe_pid" || rc=$?
    probe_pid=""
    line=$(cat "$work/probe.out")
    ((rc == 0)) || { tail -n 20 "$work/programs.log" >&2; die "run failed ($*): $line"; }
    [[ $line == *" exit=0" ]] || die "program did not end with exit code 0: $line"
    [[ -z $(ls -A "$dir") ]] || note "files left in the working directory ($*): $(ls -A "$dir")"
    rm -rf "$dir"
}

# One run of the peer in the given conditions (plain or a11y). It is ended as
# its window's close button ends it: a GTK program does not end on SIGTERM with
# exit code 0.
probe_peer() { # probe_peer plain|a11y [PROBE OPTIONS...]
    if [[ $1 == a11y ]]; then run_env=("${PEER_A11Y_ENV[@]}"); else run_env=("${PEER_ENV[@]}"); fi
    shift
    probe --close "$@" -- "$PEER"
    run_env=()
}

field() { # field KEY LINE
    local re="(^| )$1=(\"[^\"]*\"|[^ ]*)"
    [[ $2 =~ $re ]] && echo "${BASH_REMATCH[2]}"
}

# median, 25th and 75th percentile, minimum, maximum of the numbers on stdin
stats() {
    sort -g | awk '{ v[NR] = $1 }
        function q(p,  i) { i = int(p * (NR - 1) + 0.5) + 1; return v[i] }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%s %s %s %s %s\n", m, q(0.25), q(0.75), v[1], v[NR] }'
}

verdict() { # verdict VALUE LIMIT -> PASS if VALUE <= LIMIT
    awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "PASS" : "FAIL") }'
}

ratio() { # ratio A B -> A / B with two decimals, "inf" for A > 0 over 0
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print (a > 0 ? "inf" : "-") }'
}

# Other work on the machine shows up in every figure; the report records it.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# --- Start-up: warm-up, then the programs in turn, so that any drift of the
# machine hits them alike. ------------------------------------------------------
note "start-up: $WARMUP warm-up and $RUNS timed runs per program"
for _ in $(seq "$WARMUP"); do
    probe --main "$MAIN_SIZE" -- "$GAME"
    probe --main "$MAIN_SIZE" -- "$BARE"
    probe --main "$MAIN_SIZE" -- "$BARE" --text
    probe_peer plain
done
game_ms=() game_main_ms=() game_cpu_ms=()
bare_ms=() bare_main_ms=() bare_cpu_ms=()
text_ms=() text_cpu_ms=()
peer_ms=() peer_cpu_ms=()
for i in $(seq "$RUNS"); do
    probe --main "$MAIN_SIZE" -- "$GAME"
    game_ms+=("$(field startup_ms "$line")")
    game_main_ms+=("$(field main_ms "$line")")
    game_cpu_ms+=("$(field startup_cpu_ms "$line")")
    game_window="$(field size "$line") $(field title "$line")"
    probe --main "$MAIN_SIZE" -- "$BARE"
    bare_ms+=("$(field startup_ms "$line")")
    bare_main_ms+=("$(field main_ms "$line")")
    bare_cpu_ms+=("$(field startup_cpu_ms "$line")")
    bare_window="$(field size "$line") $(field title "$line")"
    probe --main "$MAIN_SIZE" -- "$BARE" --text
    text_ms+=("$(field startup_ms "$line")")
    text_cpu_ms+=("$(field startup_cpu_ms "$line")")
    text_window="$(field size "$line") $(field title "$line")"
    probe_peer plain
    peer_ms+=("$(field startup_ms "$line")")
    peer_cpu_ms+=("$(field startup_cpu_ms "$line")")
    peer_window="$(field size "$line") $(field title "$line")"
    ((i % 5)) || note "  $i/$RUNS"
done

# --- Idle: each program sits still for IDLE_SECONDS after start-up. ----------
# Per program: name; command; conditions (plain: no buses; a11y: the session
# and accessibility buses, Qt's bridge on); the row of its yardstick, the bare
# window that shows the same changes, whose CPU time it is held to within
# MAX_IDLE_CPU_RATIO ("-": none); its wake-ups/s target ("-": none); the row of
# the peer in the same conditions, for comparison ("-": none); and whether the
# memory target holds for it. At rest the game changes only its clock; while
# a line blinks, its clock and the line's three cells.
idle_names=("Ternio, sign-in" "Ternio in play" "Ternio, line blinks"
    "Ternio, sign-in, a11y" "Ternio in play, a11y"
    "four-in-a-row" "four-in-a-row, a11y" "bare_window --clock" "bare_window --blink" "bare_window")
idle_cmds=("$GAME" "$GAME_IN_PLAY" "$GAME_IN_PLAY --win" "$GAME" "$GAME_IN_PLAY" "$PEER" "$PEER"
    "$BARE --clock" "$BARE --blink" "$BARE")
idle_conditions=(plain plain plain a11y a11y peer peer-a11y plain plain plain)
idle_yardstick=(7 7 8 - - - - - - -)
idle_max_wakeups=(2 2 14 3 3 - - - - -)
idle_peer=(5 5 5 6 6 - - - - -)
idle_memory=(1 1 1 1 1 0 0 0 0 0)
declare -A idle_lines
note "idle: $IDLE_RUNS x $((SETTLE_SECONDS + IDLE_SECONDS)) s per program"
for r in $(seq "$IDLE_RUNS"); do
    for k in "${!idle_cmds[@]}"; do
        case ${idle_conditions[$k]} in
            peer) probe_peer plain --settle "$SETTLE_SECONDS" --idle "$IDLE_SECONDS" ;;
            peer-a11y) probe_peer a11y --settle "$SETTLE_SECONDS" --idle "$IDLE_SECONDS" ;;
            *)
                run_env=()
                [[ ${idle_conditions[$k]} == a11y ]] && run_env=("${A11Y_ENV[@]}")
                # shellcheck disable=SC2086 # the command line holds the flag as a word of its own
                probe --settle "$SETTLE_SECONDS" --idle "$IDLE_SECONDS" -- ${idle_cmds[$k]}
                run_env=()
                ;;
        esac
        idle_lines[$k,$r]=$line
    done
    note "  $r/$IDLE_RUNS"
done

# The median over the idle runs of program K of one field; memory in MiB.
idle_median() { # idle_median K FIELD
    local r values=()
    for r in $(seq "$IDLE_RUNS"); do
        values+=("$(field "$2" "${idle_lines[$1,$r]}")")
    done
    printf '%s\n' "${values[@]}" | stats | cut -d' ' -f1
}
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# --- Report. ----------------------------------------------------------------
# compare GAME_SAMPLES BARE_SAMPLES [GAME_NOTE BARE_NOTE BARE_NAME]: one row of
# statistics per program, and the ratio of the medians, game over the other, in $ratio.
compare() {
    local -n game_samples=$1 bare_samples=$2
    local g b
    read -r -a g < <(printf '%s\n' "${game_samples[@]}" | stats)
    read -r -a b < <(printf '%s\n' "${bare_samples[@]}" | stats)
    printf '  %-22s %8.1f %8.1f-%-8.1f %8.1f-%-8.1f   %s\n' Ternio "${g[@]}" "${3:-}"
    printf '  %-22s %8.1f %8.1f-%-8.1f %8.1f-%-8.1f   %s\n' "${5:-bare_window}" "${b[@]}" "${4:-}"
    ratio=$(awk -v g="${g[0]}" -v b="${b[0]}" 'BEGIN { printf "%.2f", g / b }')
}

report() {
    local qt commit
    qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo "?")
    commit=$(git -C "$ROOT" rev-parse --short HEAD 2>/dev/null || echo "?")
    [[ -n $(git -C "$ROOT" status --porcelain 2>/dev/null) ]] && commit+=" (with uncommitted changes)"
    echo "Ternio benchmark, $(date '+%Y-%m-%d %H:%M:%S')"
    echo "commit $commit, RelWithDebInfo, Qt $qt, $(nproc) CPUs: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
    echo "display Xvfb $DISPLAY (no window manager), build $BUILD"
    echo "peer four-in-a-row $(dpkg-query -W -f='${Version}' four-in-a-row 2>/dev/null || echo "?"), with ${PEER_ENV[*]}"
    echo "load average (1, 5, 15 min) before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo

    echo "Start-up, process start to first mapped window, ms ($RUNS runs after $WARMUP warm-up)"
    printf '  %-22s %8s %17s %17s   %s\n' program median "IQR (p25-p75)" "min-max" "first window"
    compare game_ms text_ms "$game_window" "$text_window" "bare_window --text"
    printf '  %-22s %8s   target <= %s   %s\n' "ratio Ternio/text" "$ratio" "$MAX_STARTUP_RATIO" \
        "$(verdict "$ratio" "$MAX_STARTUP_RATIO")"
    echo
    echo "For comparison: the same with the peer, GNOME Four-in-a-row"
    compare game_ms peer_ms "" "$peer_window" "four-in-a-row"
    printf '  %-22s %8s\n' "ratio Ternio/peer" "$ratio"
    echo
    echo "For comparison: the same with a bare window without text, which never pays for the"
    echo "font stack (fontconfig's set-up, Qt's font database) that every window with text pays for"
    compare game_ms bare_ms "" "$bare_window"
    printf '  %-22s %8s\n' "ratio Ternio/bare" "$ratio"
    echo
    echo "For comparison: process start to the first mapped $MAIN_SIZE window (the main window), ms"
    compare game_main_ms bare_main_ms
    printf '  %-22s %8s\n' "ratio Ternio/bare" "$ratio"
    echo
    echo "For comparison: CPU time the program used until its first window was mapped, ms"
    echo "(waiting for a core does not count, so other load on the machine affects it less)"
    compare game_cpu_ms text_cpu_ms "" "" "bare_window --text"
    printf '  %-22s %8s\n' "ratio Ternio/text" "$ratio"
    compare game_cpu_ms peer_cpu_ms "" "" "four-in-a-row"
    printf '  %-22s %8s\n' "ratio Ternio/peer" "$ratio"
    echo

    echo "Idle, ${IDLE_SECONDS} s measured from ${SETTLE_SECONDS} s after the first window was mapped (median of $IDLE_RUNS runs);"
    echo "a11y: with a session bus, the accessibility bus and its registry, and Qt's bridge on"
    printf '  %-22s %9s %9s %10s %10s %10s\n' program "CPU %" "CPU % ns" "wakeups/s" "VmRSS MiB" "VmHWM MiB"
    local k c n w s h y verdicts
    for k in "${!idle_names[@]}"; do
        c=$(idle_median "$k" cpu_stat_pct)
        n=$(idle_median "$k" cpu_ns_pct)
        w=$(idle_median "$k" wakeups_per_s)
        s=$(mib "$(idle_median "$k" vmrss_kb)")
        h=$(mib "$(idle_median "$k" vmhwm_kb)")
        verdicts=()
        # The nanosecond figure, since clock ticks move in steps of 0.1 % over 10 s.
        y=${idle_yardstick[$k]}
        [[ $y != - ]] && verdicts+=("CPU <= $MAX_IDLE_CPU_RATIO x ${idle_names[$y]} $(verdict \
            "$(ratio "$n" "$(idle_median "$y" cpu_ns_pct)")" "$MAX_IDLE_CPU_RATIO")")
        [[ ${idle_max_wakeups[$k]} != - ]] &&
            verdicts+=("wakeups <= ${idle_max_wakeups[$k]} $(verdict "$w" "${idle_max_wakeups[$k]}")")
        ((idle_memory[k])) && verdicts+=("VmRSS $(verdict "$s" "$MAX_RSS_MIB")" "VmHWM $(verdict "$h" "$MAX_RSS_MIB")")
        printf '  %-22s %9.2f %9.3f %10.1f %10s %10s   %s\n' "${idle_names[$k]}" "$c" "$n" "$w" "$s" "$h" \
            "$(IFS=,; echo "${verdicts[*]}" | sed 's/,/, /g')"
    done
    printf '  %-22s %9s %9s %10s %10s %10s\n' "memory target" "" "" "" "<= $MAX_RSS_MIB" "<= $MAX_RSS_MIB"
    echo

    echo "Ternio as a ratio to its yardstick, the bare window that shows the same changes (medians)"
    printf '  %-22s %-20s %9s %10s   %s\n' program yardstick "CPU % ns" "wakeups/s" "target"
    for k in "${!idle_names[@]}"; do
        y=${idle_yardstick[$k]}
        [[ $y == - ]] && continue
        n=$(ratio "$(idle_median "$k" cpu_ns_pct)" "$(idle_median "$y" cpu_ns_pct)")
        printf '  %-22s %-20s %9s %10s   %s\n' "${idle_names[$k]}" "${idle_names[$y]}" "$n" \
            "$(ratio "$(idle_median "$k" wakeups_per_s)" "$(idle_median "$y" wakeups_per_s)")" \
            "CPU <= $MAX_IDLE_CPU_RATIO $(verdict "$n" "$MAX_IDLE_CPU_RATIO")"
    done
    echo

    echo "For comparison: Ternio as a ratio to the peer in the same conditions, which shows no clock"
    echo "and does not blink (medians; inf: the peer's figure is 0)"
    printf '  %-22s %-20s %9s %10s %10s\n' program peer "CPU % ns" "wakeups/s" "VmRSS"
    local p
    for k in "${!idle_names[@]}"; do
        p=${idle_peer[$k]}
        [[ $p == - ]] && continue
        printf '  %-22s %-20s %9s %10s %10s\n' "${idle_names[$k]}" "${idle_names[$p]}" \
            "$(ratio "$(idle_median "$k" cpu_ns_pct)" "$(idle_median "$p" cpu_ns_pct)")" \
            "$(ratio "$(idle_median "$k" wakeups_per_s)" "$(idle_median "$p" wakeups_per_s)")" \
            "$(ratio "$(idle_median "$k" vmrss_kb)" "$(idle_median "$p" vmrss_kb)")"
    done
    echo

    echo "Samples"
    echo "  first window ms, Ternio:      ${game_ms[*]}"
    echo "  first window ms, bare_window: ${bare_ms[*]}"
    echo "  first window ms, bare_window --text: ${text_ms[*]}"
    echo "  first window ms, four-in-a-row: ${peer_ms[*]}"
    echo "  main window ms, Ternio:       ${game_main_ms[*]}"
    echo "  main window ms, bare_window:  ${bare_main_ms[*]}"
    echo "  CPU ms to first window, Ternio:      ${game_cpu_ms[*]}"
    echo "  CPU ms to first window, bare_window: ${bare_cpu_ms[*]}"
    echo "  CPU ms to first window, bare_window --text: ${text_cpu_ms[*]}"
    echo "  CPU ms to first window, four-in-a-row: ${peer_cpu_ms[*]}"
    for k in "${!idle_names[@]}"; do
        for r in $(seq "$IDLE_RUNS"); do
            local l=${idle_lines[$k,$r]}
            echo "  idle, ${idle_names[$k]}: $(field cpu_ticks "$l") ticks in $(field idle_s "$l") s," \
                "cpu_stat_pct=$(field cpu_stat_pct "$l") cpu_ns_pct=$(field cpu_ns_pct "$l")" \
                "wakeups_per_s=$(field wakeups_per_s "$l")" \
                "vmrss_kb=$(field vmrss_kb "$l") vmhwm_kb=$(field vmhwm_kb "$l") exit=$(field exit "$l")"
        done
    done
}

mkdir -p "$RESULTS_DIR"
report | sed 's/ *$//' | tee "$RESULTS_DIR/latest.txt"
