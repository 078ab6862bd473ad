#!/usr/bin/env bash
# with-null-sink.sh COMMAND...: runs COMMAND (a Wine test program) with a private PulseAudio
# server whose only sink is a null sink, so that Wine's winmm shows a real mixer device. The server
# has its own runtime folder and is stopped afterwards. When no server can start, COMMAND runs
# without one: its mixer tests then see no device and report themselves skipped.
set -uo pipefail

DIR="$(mktemp -d /tmp/qv-null-sink.XXXXXX)"
SOCKET="$DIR/native"
PID=""
cleanup() {
    if [ -n "$PID" ]; then
        kill "$PID" 2>/dev/null
        wait "$PID" 2>/dev/null
    fi
    rm -rf "$DIR"
}
trap cleanup EXIT

if command -v pulseaudio >/dev/null 2>&1; then
    cat >"$DIR/null.pa" <<PA
load-module module-native-protocol-unix socket=$SOCKET auth-anonymous=1
load-module module-null-sink
load-module module-null-source
PA
    mkdir -p "$DIR/home" "$DIR/runtime"
    HOME="$DIR/home" XDG_RUNTIME_DIR="$DIR/runtime" PULSE_RUNTIME_PATH="$DIR/runtime" \
        pulseaudio -n -F "$DIR/null.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit \
        --use-pid-file=no >"$DIR/server.log" 2>&1 </dev/null &
    PID=$!
    for _ in $(seq 100); do
        [ -S "$SOCKET" ] && break
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ -S "$SOCKET" ]; then
        export PULSE_SERVER="unix:$SOCKET"
    else
        echo "with-null-sink: no PulseAudio server could start; running without one" >&2
        sed 's/^/  /' "$DIR/server.log" >&2
    fi
else
    echo "with-null-sink: pulseaudio is not installed; running without a sound server" >&2
fi

"$@"
