#!/usr/bin/env bash
# Every sound that the code names exists, can be heard and does not clip.
source "$(dirname "$0")/common.sh"
cd "$build/assets/sounds"

for name in $(grep -rhoE '"Sound[A-Z][A-Za-z0-9]+"' "$project/src" | tr -d '"' | sort -u); do
  [[ -f $name.ogg || -f ${name}1.ogg ]] || fail "there is no sound $name"
done
for sound in *.ogg; do
  sox "$sound" -n stats 2>&1 | awk '/^Pk lev dB/ { exit !($4 < -0.5 && $4 > -30) }' ||
    fail "$sound clips or is too faint"
done
