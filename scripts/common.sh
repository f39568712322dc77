# Shared by the scripts that run the program or the simulator (demo, tour, soak, test and
# bench/shell/startup-time): source it after setting `root`. Each function leaves the process ids
# it starts in variables, and `stop_started` ends exactly those.

build=${ZQ7_BUILD_DIR:-$root/build}
started_pids=()

# Last started first: the program before the simulator and the X server it uses.
stop_started() {
    local i pid
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pid=${started_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    started_pids=()
}

# Exports XDG_RUNTIME_DIR as a private folder (Qt wants one of mode 700) unless the caller set
# one; remove_temporary_folders takes it away again.
temporary_folders=()
use_private_runtime_dir() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] && return 0
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    temporary_folders+=("$XDG_RUNTIME_DIR")
    export XDG_RUNTIME_DIR
}

remove_temporary_folders() {
    if [ ${#temporary_folders[@]} -gt 0 ]; then rm -rf "${temporary_folders[@]}"; fi
}

# start_simulator RUNDIR ARGUMENT...: zq7sim on a pseudo-terminal whose path it writes into
# `link` once the simulator says it is ready; its output stays in RUNDIR/sim.out and sim.err.
start_simulator() {
    local rundir=$1
    shift
    "$build/bin/zq7sim" --link "$rundir/ttyZQ7" "$@" >"$rundir/sim.out" 2>"$rundir/sim.err" \
        </dev/null &
    sim_pid=$!
    started_pids+=("$sim_pid")
    link=
    for _ in $(seq 100); do
        link=$(sed -n 's/^ready \([^ ]*\).*/\1/p' "$rundir/sim.out")
        [ -n "$link" ] && return 0
        kill -0 "$sim_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "zq7sim did not start: $(cat "$rundir/sim.err")" >&2
    exit 1
}

# start_xvfb LOGFOLDER: an X server on the first free display from :90, exported as DISPLAY.
start_xvfb() {
    local n
    for n in $(seq 90 180); do
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                started_pids+=("$xvfb_pid")
                export DISPLAY=":$n"
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    done
    echo "Xvfb did not start" >&2
    exit 1
}
