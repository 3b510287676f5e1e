# Sourced by the test scripts that wait for a display, a server or a window.

# Polls every tenth of a second until the command succeeds, for at most SECONDS; 1 if it never did.
warte_bis() { # SECONDS COMMAND...
    local i grenze=$(($1 * 10))
    shift
    for ((i = 0; i < grenze; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
