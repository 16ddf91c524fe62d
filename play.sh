#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the player's own folder.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh

install_packages game
# A player needs no test libraries; a folder that test.sh has set up keeps its tests.
options=()
[ -f build/CMakeCache.txt ] || options=(-DVELLHAVEN_TESTS=OFF)
build build vellhaven "${options[@]}"

game=$PWD/build/vellhaven
folder=${XDG_DATA_HOME:-$HOME/.local/share}/vellhaven
mkdir -p "$folder"
cd "$folder"
exec "$game"
