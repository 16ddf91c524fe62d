#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest:
#   ./test.sh -R battle
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh

install_packages all
build build all -DVELLHAVEN_TESTS=ON
run_tests build "$@"
