#!/usr/bin/env bash
# Checks the formatting and that includes only point down. Warnings fail the build itself.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
refuse() { # refuse WHY grep-argument...
  if grep -rnE "${@:2}"; then
    echo "^ $1" >&2
    status=1
  fi
}

find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror || status=1

# src/CMakeLists.txt names the layers from the bottom up, each with those that it uses.
declare -A may_include
while read -r layer _ used; do
  may_include[$layer]=$layer
  for lower in $used; do may_include[$layer]+="|${may_include[$lower]}"; done
  if grep -rn '#include "' "src/$layer" | grep -vE "#include \"(assets|${may_include[$layer]})/"; then
    echo "^ src/$layer includes a layer that is not below it" >&2
    status=1
  fi
done < <(sed -nE 's/^add_layer\((.*)\)$/\1/p' src/CMakeLists.txt)

refuse "src/platform knows nothing of this game's assets" '#include "assets/' src/platform
refuse "only src/platform includes the system's libraries" \
  '#include <(SDL|epoxy/|GL/|EGL/|ft2build|freetype/|AL/|stb|SimpleIni|nlohmann/)' \
  src --exclude-dir=platform

[ $status = 1 ] || echo "The lints found nothing."
exit $status
