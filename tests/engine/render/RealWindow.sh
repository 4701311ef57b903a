#!/usr/bin/env bash
# Opens the widget kit's scene in a real window on a virtual display, clicks a button and a toggle with the desktop's
# own pointer, resizes the window, presses F11, and expects the scene to have seen each and to close cleanly.
#   RealWindow.sh QUORVAL-VIEW
set -uo pipefail
viewer=$1

if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
    echo "xvfb-run and xdotool are needed for this test"
    exit 77
fi
if [[ -z ${INSIDE_XVFB-} ]]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

output=$(mktemp)
trap 'rm -f "$output"' EXIT
# A real window brings in the desktop's libraries (D-Bus, the GL driver), which keep allocations until the process
# ends; the engine's own leaks are looked for by its tests, which draw offscreen.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "$viewer" --window --template UI/Showcase/Scene >"$output" 2>&1 &
viewer_pid=$!

fail() {
    echo "$1"
    cat "$output"
    kill "$viewer_pid" 2>/dev/null
    exit 1
}
# wait_for PATTERN [TIMES]: until that many lines match
wait_for() {
    for _ in $(seq 300); do
        (($(grep -c "$1" "$output") >= ${2-1})) && return 0
        kill -0 "$viewer_pid" 2>/dev/null || fail "The viewer ended before printing '$1'"
        sleep 0.1
    done
    fail "The viewer never printed '$1'"
}

wait_for '^ready$'
window=$(xdotool search --sync --onlyvisible --pid "$viewer_pid" | head -n 1)
[[ -n $window ]] || fail "No window appeared"

read -r _ _ x y < <(grep '^button Battle ' "$output")
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for '^clicked Battle$'

read -r _ name x y < <(grep '^toggle ' "$output" | head -n 1)
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for "^switched $name "

# expect_geometry WINDOW WxH: the display's own idea of the window's size, which the program's may differ from
expect_geometry() {
    for _ in $(seq 50); do
        [[ $(xdotool getwindowgeometry "$1") == *"Geometry: $2"* ]] && return 0
        sleep 0.1
    done
    fail "The window is $(xdotool getwindowgeometry "$1" | grep -o 'Geometry: .*'), not $2"
}

xdotool windowsize "$window" 1024 768
wait_for '^size 1024x768$'
# F11 fills the virtual screen, which has no window manager, and again gives the window its size back.
xdotool key --window "$window" F11
wait_for '^size 1280x800$'
expect_geometry "$window" 1280x800
xdotool key --window "$window" F11
wait_for '^size 1024x768$' 2
expect_geometry "$window" 1024x768

# SDL turns the signal into a request to quit, as it does a window manager's close button.
kill -TERM "$viewer_pid"
wait "$viewer_pid" || fail "The viewer did not end cleanly"

# Full screen from the start, too.
: >"$output"
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "$viewer" --window --fullscreen --template UI/Showcase/Scene >"$output" 2>&1 &
viewer_pid=$!
wait_for '^ready$'
window=$(xdotool search --sync --onlyvisible --pid "$viewer_pid" | head -n 1)
expect_geometry "$window" 1280x800
kill -TERM "$viewer_pid"
wait "$viewer_pid" || fail "The viewer did not end cleanly"
