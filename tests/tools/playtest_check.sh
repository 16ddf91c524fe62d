#!/usr/bin/env bash
# A script that is wrong must never pass. Run it in an empty folder: playtest_check.sh DRIVER
set -eu
driver=$1

# refuses WORDS ARGUMENT...: it must end with status 1, having said the words and printed nothing.
refuses() {
  local status=0
  "$driver" --no-video "${@:2}" >output 2>errors || status=$?
  [[ $status == 1 && $(<errors) == *"$1"* && ! -s output ]] && return
  echo "Expected status 1 and \"$1\", but got status $status and: $(cat output errors)" >&2
  exit 1
}

while IFS='|' read -r line found; do
  printf '# A comment\n\nwait 2\n%s\nprint frame\n' "$line" | refuses "line 4: $line: $found"
done <<'CASES'
expect frame == 3|found 2
until frame > 100 5|found 7
expect battle._state >= 0|found none
expect battle.misspelt == none|battle has no "misspelt"
expect frame = 2|"=" is not a comparison
dance|there is no such command
wait|the command has the wrong number of words
wait 1.5|"1.5" is not a whole number
hold 256|256 is not from 0 to 255
set global.debug yes|"yes" is not a number
set battle._state 1|there is no instance of battle
room nowhere|there is no such room
create nothing 0 0|there is no class
record missing/mix.wav|cannot record
CASES

refuses "Cannot read" missing.play
refuses "cannot be read" .
refuses "Usage" --seed many
