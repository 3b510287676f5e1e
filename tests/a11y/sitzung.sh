#!/usr/bin/env bash
# Runs a test script against Zettelwerk the way a screen reader meets the program: on a private X
# display with a window manager, with a private session bus and accessibility bus, and with home, settings and runtime
# folders of its own. The script gets the program's process id in ZW_PID and a scratch folder in
# ZW_ARBEIT; the program must have ended when the script is done, and both must end with 0.
# usage: sitzung.sh PROGRAM SCRIPT [ARGS...]
set -u
SKRIPT_FRIST=${ZW_SKRIPT_FRIST:-240} # seconds the script may take, so that no run hangs CI
ENDE_FRIST=60                        # seconds the program may take to end after the script
START_FRIST=60 # seconds the display, the window manager and the accessibility bus may take
hier=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../Warten.sh
source "$hier/../Warten.sh"
laeuft_nicht() { ! kill -0 "$1" 2>/dev/null; }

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
    # shellcheck source=../EigenesDisplay.sh
    source "$hier/../EigenesDisplay.sh"
    xvfb=
    trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$ZW_ARBEIT"' EXIT
    eigenes_display 1280x1024x24 "$ZW_ARBEIT/xvfb.log" || { echo "Xvfb did not start" >&2; exit 1; }
    # A German keyboard map, as the program's users have: the German letters then have keys of
    # their own. On the US map the accessibility bus types each of them by lending it a spare key
    # for a moment, and a program slowed by the sanitizers may read that key only after it has
    # been taken back, so the letter never arrives.
    setxkbmap -layout de -variant nodeadkeys ||
        { echo "the German keyboard map could not be loaded" >&2; exit 1; }
    # A window manager, as on every desktop: it gives the focus back to the window below when a
    # dialog closes. Without key bindings of its own, so that every key reaches the program.
    : >"$ZW_ARBEIT/keine-tasten"
    matchbox-window-manager -kbdconfig "$ZW_ARBEIT/keine-tasten" -use_titlebar no \
        >"$ZW_ARBEIT/wm.log" 2>&1 &
    wm=$!
    trap 'kill $wm $xvfb 2>/dev/null; wait $wm $xvfb 2>/dev/null; rm -rf "$ZW_ARBEIT"' EXIT
    # The window manager is at work once it has marked the root window as managed.
    wm_bereit() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    warte_bis "$START_FRIST" wm_bereit ||
        { cat "$ZW_ARBEIT/wm.log" >&2; echo "the window manager did not start" >&2; exit 1; }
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
# A program that starts before the accessibility bus is there stays off it.
bus_bereit() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
warte_bis "$START_FRIST" bus_bereit ||
    { cat "$ZW_ARBEIT/bus.log" >&2; echo "the accessibility bus did not start" >&2; exit 1; }

unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP
# libxkbcommon-x11 (Qt's X keyboard map) copies X atom names with strndup from buffers without a
# final zero byte: AddressSanitizer's strict string check reads on past the bound that strndup
# keeps. That check is off for a sanitized program here; every other check stays on.
asan_optionen=${ASAN_OPTIONS:-}
asan_optionen=${asan_optionen//strict_string_checks=1/strict_string_checks=0}
# Qt's accessibility bridge loses key events when the machine is slow; tests/lsan.supp says why
# that leak is suppressed, and why it needs allocation stacks unwound in full.
asan_optionen=${asan_optionen:+$asan_optionen:}fast_unwind_on_malloc=0
lsan_optionen=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$hier/../lsan.supp
ASAN_OPTIONS=$asan_optionen LSAN_OPTIONS=$lsan_optionen QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    QT_QPA_PLATFORM=xcb "$programm" >"$ZW_ARBEIT/programm.log" 2>&1 &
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
if ! warte_bis "$ENDE_FRIST" laeuft_nicht "$ZW_PID"; then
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
