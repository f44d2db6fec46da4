#!/usr/bin/env bash
# Measures the game next to a bare Qt 6 window on a private Xvfb display:
# start-up time to the first mapped window, and CPU and memory while idle.
# What the figures mean: bench/README.md. Settings come from the environment:
#
#   BUILD=<repository>/build build directory (configured as RelWithDebInfo)
#   RUNS=20                  timed start-ups per program
#   WARMUP=2                 untimed start-ups per program first (disk and font caches)
#   IDLE_RUNS=3              idle measurements per program
#   IDLE_SECONDS=10          length of one idle measurement
#   SETTLE_SECONDS=2         wait after the first window is mapped, before measuring idle
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
RUNS=${RUNS:-20}
WARMUP=${WARMUP:-2}
IDLE_RUNS=${IDLE_RUNS:-3}
IDLE_SECONDS=${IDLE_SECONDS:-10}
SETTLE_SECONDS=${SETTLE_SECONDS:-2}
RESULTS_DIR=$ROOT/bench/results

# Targets: the game starts within this factor of the bare window; resident
# memory in MiB. Idle CPU (percent of one core) and wake-ups a second have a
# target per program, in the table of idle programs below.
MAX_STARTUP_RATIO=1.2
MAX_RSS_MIB=37
# Both programs' main window has this size.
MAIN_SIZE=446x178

note() { echo "bench: $*" >&2; }
die() { echo "bench: $*" >&2; exit 1; }

# --- Everything started here is ended here, however the script ends. ---------
work=$(mktemp -d /tmp/ternio-bench.XXXXXX)
xvfb_pid=""
probe_pid=""
cleanup() {
    set +e # a failing kill or wait here must not cut the cleanup short
    # Ended, the probe ends and reaps its program before it goes.
    if [[ -n $probe_pid ]]; then
        kill "$probe_pid" 2>/dev/null
        wait "$probe_pid" 2>/dev/null
    fi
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
for package in cmake ninja-build g++ qt6-base-dev xvfb libxcb1-dev; do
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
cmake --build "$BUILD" --target Ternio game_in_play bare_window bench_probe >>"$work/cmake.log" 2>&1 ||
    { tail -n 40 "$work/cmake.log" >&2; die "building failed"; }
GAME=$BUILD/Ternio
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
# Neither program should reach a desktop session the caller may have.
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
note "Xvfb on $DISPLAY"

# --- One run of one program: fresh working directory, ended by SIGTERM. ------
# Leaves the probe's key=value line in $line; stops the benchmark if anything
# went wrong. It runs in this shell, not in $(...), so that the trap can see
# and end the probe.
probe() {
    local dir rc=0
    dir=$(mktemp -d "$work/cwd.XXXXXX")
    "$PROBE" --dir "$dir" --log "$work/programs.log" "$@" >"$work/probe.out" &
    probe_pid=$!
    wait "$probe_pid" || rc=$?
    probe_pid=""
    line=$(cat "$work/probe.out")
    ((rc == 0)) || { tail -n 20 "$work/programs.log" >&2; die "run failed ($*): $line"; }
    [[ $line == *" exit=0" ]] || die "program did not end with exit code 0: $line"
    [[ -z $(ls -A "$dir") ]] || note "files left in the working directory ($*): $(ls -A "$dir")"
    rm -rf "$dir"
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

# Other work on the machine shows up in every figure; the report records it.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# --- Start-up: warm-up, then game and bare window in turn, so that any drift
# of the machine hits both alike. ----------------------------------------------
note "start-up: $WARMUP warm-up and $RUNS timed runs per program"
for _ in $(seq "$WARMUP"); do
    probe --main "$MAIN_SIZE" -- "$GAME"
    probe --main "$MAIN_SIZE" -- "$BARE"
    probe --main "$MAIN_SIZE" -- "$BARE" --text
done
game_ms=() game_main_ms=() game_cpu_ms=()
bare_ms=() bare_main_ms=() bare_cpu_ms=()
text_ms=()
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
    ((i % 5)) || note "  $i/$RUNS"
done

# --- Idle: each program sits still for IDLE_SECONDS after start-up. ----------
# name, command, CPU % target, wake-ups/s target ("-": a yardstick, no target)
idle_names=("Ternio, sign-in" "Ternio in play" "Ternio, line blinks" "bare_window --timers" "bare_window")
idle_cmds=("$GAME" "$GAME_IN_PLAY" "$GAME_IN_PLAY --win" "$BARE --timers" "$BARE")
idle_max_cpu=(0.15 0.15 0.3 - -)
idle_max_wakeups=(10 10 20 - -)
declare -A idle_lines
note "idle: $IDLE_RUNS x $((SETTLE_SECONDS + IDLE_SECONDS)) s per program"
for r in $(seq "$IDLE_RUNS"); do
    for k in "${!idle_cmds[@]}"; do
        # shellcheck disable=SC2086 # the command line holds the flag as a word of its own
        probe --settle "$SETTLE_SECONDS" --idle "$IDLE_SECONDS" -- ${idle_cmds[$k]}
        idle_lines[$k,$r]=$line
    done
    note "  $r/$IDLE_RUNS"
done

# --- Report. ----------------------------------------------------------------
# compare GAME_SAMPLES BARE_SAMPLES [GAME_NOTE BARE_NOTE]: one row of statistics
# per program, and the ratio of the medians, game over bare, in $ratio.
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
    echo "load average (1, 5, 15 min) before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo

    echo "Start-up, process start to first mapped window, ms ($RUNS runs after $WARMUP warm-up)"
    printf '  %-22s %8s %17s %17s   %s\n' program median "IQR (p25-p75)" "min-max" "first window"
    compare game_ms bare_ms "$game_window" "$bare_window"
    printf '  %-22s %8s   target <= %s   %s\n' "ratio Ternio/bare" "$ratio" "$MAX_STARTUP_RATIO" "$(verdict "$ratio" "$MAX_STARTUP_RATIO")"
    echo
    echo "For comparison: the same with a bare window that shows a line of text, and so pays"
    echo "for the font stack before it appears, as every window with text does"
    compare game_ms text_ms "" "" "bare_window --text"
    printf '  %-22s %8s\n' "ratio Ternio/text" "$ratio"
    echo
    echo "For comparison: process start to the first mapped $MAIN_SIZE window (the main window), ms"
    compare game_main_ms bare_main_ms
    printf '  %-22s %8s\n' "ratio Ternio/bare" "$ratio"
    echo
    echo "For comparison: CPU time the program used until its first window was mapped, ms"
    echo "(waiting for a core does not count, so other load on the machine affects it less)"
    compare game_cpu_ms bare_cpu_ms
    printf '  %-22s %8s\n' "ratio Ternio/bare" "$ratio"
    echo

    echo "Idle, ${IDLE_SECONDS} s measured from ${SETTLE_SECONDS} s after the first window was mapped (median of $IDLE_RUNS runs)"
    printf '  %-22s %9s %9s %10s %10s %10s\n' program "CPU %" "CPU % ns" "wakeups/s" "VmRSS MiB" "VmHWM MiB"
    local k cpu cpu_ns wake rss hwm
    for k in "${!idle_names[@]}"; do
        cpu=() cpu_ns=() wake=() rss=() hwm=()
        for r in $(seq "$IDLE_RUNS"); do
            cpu+=("$(field cpu_stat_pct "${idle_lines[$k,$r]}")")
            cpu_ns+=("$(field cpu_ns_pct "${idle_lines[$k,$r]}")")
            wake+=("$(field wakeups_per_s "${idle_lines[$k,$r]}")")
            rss+=("$(field vmrss_kb "${idle_lines[$k,$r]}")")
            hwm+=("$(field vmhwm_kb "${idle_lines[$k,$r]}")")
        done
        local c n w s h verdicts=""
        c=$(printf '%s\n' "${cpu[@]}" | stats | cut -d' ' -f1)
        n=$(printf '%s\n' "${cpu_ns[@]}" | stats | cut -d' ' -f1)
        w=$(printf '%s\n' "${wake[@]}" | stats | cut -d' ' -f1)
        s=$(printf '%s\n' "${rss[@]}" | stats | awk '{ printf "%.1f", $1 / 1024 }')
        h=$(printf '%s\n' "${hwm[@]}" | stats | awk '{ printf "%.1f", $1 / 1024 }')
        if [[ ${idle_max_cpu[$k]} != - ]]; then
            # The nanosecond figure, since clock ticks move in steps of 0.1 % over 10 s.
            verdicts="CPU <= ${idle_max_cpu[$k]} $(verdict "$n" "${idle_max_cpu[$k]}"),"
            verdicts+=" wakeups <= ${idle_max_wakeups[$k]} $(verdict "$w" "${idle_max_wakeups[$k]}"),"
            verdicts+=" VmRSS $(verdict "$s" "$MAX_RSS_MIB"), VmHWM $(verdict "$h" "$MAX_RSS_MIB")"
        fi
        printf '  %-22s %9.2f %9.3f %10.1f %10s %10s   %s\n' "${idle_names[$k]}" "$c" "$n" "$w" "$s" "$h" "$verdicts"
    done
    printf '  %-22s %9s %9s %10s %10s %10s\n' "memory target" "" "" "" "<= $MAX_RSS_MIB" "<= $MAX_RSS_MIB"
    echo

    echo "Samples"
    echo "  first window ms, Ternio:      ${game_ms[*]}"
    echo "  first window ms, bare_window: ${bare_ms[*]}"
    echo "  first window ms, bare_window --text: ${text_ms[*]}"
    echo "  main window ms, Ternio:       ${game_main_ms[*]}"
    echo "  main window ms, bare_window:  ${bare_main_ms[*]}"
    echo "  CPU ms to first window, Ternio:      ${game_cpu_ms[*]}"
    echo "  CPU ms to first window, bare_window: ${bare_cpu_ms[*]}"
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
