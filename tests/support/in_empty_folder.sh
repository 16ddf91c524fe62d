#!/usr/bin/env bash
# Runs a command in a temporary folder of its own.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
"$@"
