#!/bin/bash
# Starts the real program as a player would. Run it under xvfb-run: program_check.sh PROGRAM
set -eu
program=$(realpath "$1")
folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$folder"' EXIT
cd "$folder"
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
  echo "$1" >&2
  exit 1
}

# refuses WORDS COMMAND...: it must end with status 1 and one line that holds the words.
refuses() {
  local words=$1 status=0
  shift
  timeout 30 "$@" 2>errors || status=$?
  [[ $status == 1 && $(wc -l <errors) == 1 && $(<errors) == *"$words"* ]] ||
    fail "Expected status 1 and \"$words\", but got status $status and: $(<errors)"
}

refuses "no display" env -u DISPLAY -u XDG_RUNTIME_DIR SDL_KMSDRM_DEVICE_INDEX=99 "$program"
refuses "OpenGL 3.3" env MESA_GL_VERSION_OVERRIDE=2.1 __GLX_VENDOR_LIBRARY_NAME=mesa "$program"
cp "$program" without-data
refuses "is missing" ./without-data

"$program" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name Vellhaven) || fail "No window opened."
xdotool mousemove --window "$window" 100 100
# Confirm, full screen there and back, and a restart: the game must live through them all.
xdotool key --delay 300 z F4 F4 F2 Return
kill -TERM "$game"
wait "$game" || fail "Asked to close, the game ended with status $?."
game=
