# Sourced by the tests that run Windows builds under Wine. Sets prozessor (i686 or x86_64) and
# wine (the loader to start programs with), exports WINEARCH (and WINELOADER), and defines
# windows_pfad and wine_prefix_anlegen. Exits 77 (skipped) where Wine or the cross compiler is
# missing.

ueberspringen() {
    echo "SKIPPED: $*"
    exit 77
}

# The program ships for 32-bit Windows. Where the machine runs no 32-bit programs (its kernel lacks
# the 32-bit mode), the same code is built and checked for 64-bit instead.
if [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
    prozessor=i686 wine=/usr/lib/wine/wine
    export WINEARCH=win32
elif [ -x /usr/lib/wine/wine64 ]; then
    prozessor=x86_64 wine=/usr/lib/wine/wine64
    export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
    echo "This machine runs no 32-bit programs: checking the 64-bit build under Wine instead."
else
    ueberspringen "Wine is not installed (scripts/install-deps.sh installs it)."
fi
command -v "$prozessor-w64-mingw32-g++-posix" >/dev/null ||
    ueberspringen "The mingw-w64 compiler for $prozessor is not installed."
command -v wineserver >/dev/null || ueberspringen "wineserver is not installed."

# Windows sees the whole file system as drive Z:.
windows_pfad() { printf 'Z:%s' "${1//\//\\}"; }

# Creates the prefix WINEPREFIX once, without Mono or Gecko, and ends any server left over from an
# aborted run.
wine_prefix_anlegen() {
    export WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Creating the Wine prefix (takes a minute)."
        timeout 600 "$wine" wineboot -i >/dev/null 2>&1 || true
        # The server writes the registry files when it ends.
        timeout 300 wineserver -w || true
        [ -f "$WINEPREFIX/system.reg" ] || ueberspringen "Wine could not create its prefix."
    fi
    # Two settings for a display without a desktop. No window manager runs here, so Wine hands
    # the keyboard to its windows itself, as a window manager would when a program brings its
    # window to the front. And Debian's Wine brings no fonts of its own, so "Courier New", the
    # program's font until the user picks another, is missing (Windows always has it): Qt then
    # draws the text fields' contents as nothing at all, though every typed letter arrives. The
    # machine's monospaced face stands in.
    if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg"; then
        cat >"$WINEPREFIX/ohne-desktop.reg" <<EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Courier New"="$(fc-match -f '%{family[0]}' monospace)"
EOF
        timeout 300 "$wine" regedit /S "$(windows_pfad "$WINEPREFIX/ohne-desktop.reg")" \
            >/dev/null 2>&1 || true
        timeout 300 wineserver -w || true
    fi
    timeout 60 wineserver -k 2>/dev/null || true
}
