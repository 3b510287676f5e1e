#!/usr/bin/env bash
# Runs a test script against Zettelwerk the way a screen reader meets the program: on a private X
# display with a window manager, with a private session bus and accessibility bus, and with home, settings and runtime
# folders of its own. The script gets the program's process id in ZW_PID and a scratch folder in
# ZW_ARBEIT; the program must have ended when the script is done, and both must end with 0.
# usage: sitzung.sh PROGRAM SCRIPT [ARGS...]
set -u
SKRIPT_FRIST=${ZW_SKRIPT_FRIST:-240} # seconds the script may take, so that no run hangs CI
ENDE_FRIST=20                        # seconds the program may take to end after the script

warte_auf_ende() { # PID SECONDS: 0 once the process has ended, 1 if it still runs
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

if [ "${1:-}" != --im-bus ]; then
    [ $# -ge 2 ] || { echo "usage: sitzung.sh PROGRAM SCRIPT [ARGS...]" >&2; exit 2; }
    ZW_ARBEIT=$(mktemp -d)
    export ZW_ARBEIT
    export HOME=$ZW_ARBEIT/home XDG_CONFIG_HOME=$ZW_ARBEIT/config XDG_CACHE_HOME=$ZW_ARBEIT/cache
    export XDG_DATA_HOME=$ZW_ARBEIT/data XDG_RUNTIME_DIR=$ZW_ARBEIT/runtime
    export GSETTINGS_BACKEND=memory # no settings daemon: nothing is kept beyond the run
    export PYTHONDONTWRITEBYTECODE=1 # no compiled files in the source tree
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ZW_ARBEIT/display" \
        >"$ZW_ARBEIT/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$ZW_ARBEIT"' EXIT
    for ((i = 0; i < 100; i++)); do [ -s "$ZW_ARBEIT/display" ] && break || sleep 0.1; done
    [ -s "$ZW_ARBEIT/display" ] || { cat "$ZW_ARBEIT/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(head -n1 "$ZW_ARBEIT/display")
    # A window manager, as on every desktop: it gives the focus back to the window below when a
    # dialog closes. Without key bindings of its own, so that every key reaches the program.
    : >"$ZW_ARBEIT/keine-tasten"
    matchbox-window-manager -kbdconfig "$ZW_ARBEIT/keine-tasten" -use_titlebar no \
        >"$ZW_ARBEIT/wm.log" 2>&1 &
    wm=$!
    trap 'kill $wm $xvfb 2>/dev/null; wait $wm $xvfb 2>/dev/null; rm -rf "$ZW_ARBEIT"' EXIT
    sleep 1
    dbus-run-session -- bash "$0" --im-bus "$@"
    exit $?
fi

# On the private session bus: the accessibility bus, the program, the script.
shift
programm=$1
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$ZW_ARBEIT/bus.log" 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; wait $bus 2>/dev/null' EXIT

unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP
# libxkbcommon-x11 (Qt's X keyboard map) copies X atom names with strndup from buffers without a
# final zero byte: AddressSanitizer's strict string check reads on past the bound that strndup
# keeps. That check is off for a sanitized program here; every other check stays on.
asan_optionen=${ASAN_OPTIONS:-}
asan_optionen=${asan_optionen//strict_string_checks=1/strict_string_checks=0}
ASAN_OPTIONS=$asan_optionen QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
    "$programm" >"$ZW_ARBEIT/programm.log" 2>&1 &
ZW_PID=$!
export ZW_PID
timeout -k 5 "$SKRIPT_FRIST" "$@"
rc=$?
[ $rc -eq 124 ] && echo "FAIL: the script did not finish within $SKRIPT_FRIST s" >&2

programm_ausgabe() {
    echo "--- program output ---" >&2
    cat "$ZW_ARBEIT/programm.log" >&2
}
if [ $rc -ne 0 ]; then # failed or skipped: the program is stopped where it stands
    kill "$ZW_PID" 2>/dev/null
    wait "$ZW_PID"
    [ $rc -eq 77 ] || programm_ausgabe
    exit $rc
fi
if ! warte_auf_ende "$ZW_PID" "$ENDE_FRIST"; then
    echo "FAIL: the program still runs $ENDE_FRIST s after the script; ending it" >&2
    kill "$ZW_PID"
    wait "$ZW_PID"
    programm_ausgabe
    exit 1
fi
wait "$ZW_PID"
rc=$?
if [ $rc -ne 0 ]; then
    echo "FAIL: the program ended with exit code $rc" >&2
    programm_ausgabe
fi
exit $rc
