# Sourced by the test scripts that need a private X display; needs tests/Warten.sh.

# Starts Xvfb with the screen size given (e.g. 1366x768x24) on a free display and exports DISPLAY;
# xvfb holds the server's process. Only the socket file in /tmp: the abstract socket's name is
# shared by every root on the machine. The number is chosen here and not by -displayfd, because
# without the abstract socket a server started that way takes no lock file and always picks the
# lowest number: two of them at once (another test's, another worktree's) unlink each other's
# socket and take each other's clients. A named display takes its lock or ends at once; the
# numbers from 50 on stay clear of those that -displayfd picks.
eigenes_display() { # SCREEN LOG
    local nummer
    for ((nummer = 50; nummer < 250; nummer++)); do
        [ -e "/tmp/.X$nummer-lock" ] && continue
        # -noreset: the server would otherwise start afresh whenever its last client leaves (the
        # check below, setxkbmap), forgetting the keyboard map and refusing clients meanwhile.
        Xvfb ":$nummer" -screen 0 "$1" -nolisten tcp -nolisten local -noreset >"$2" 2>&1 &
        xvfb=$!
        warte_bis 60 display_entschieden "$nummer" || break
        if kill -0 $xvfb 2>/dev/null; then
            export DISPLAY=:$nummer
            return 0
        fi
        wait $xvfb 2>/dev/null || true
    done
    cat "$2"
    return 1
}

# True once the server has ended (it lost the number) or holds the lock and answers.
display_entschieden() { # NUMBER
    ! kill -0 $xvfb 2>/dev/null && return 0
    [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$xvfb" ] &&
        DISPLAY=:$1 xdotool getdisplaygeometry >/dev/null 2>&1
}
