#!/usr/bin/env bash
# Bakes one picture: picture.sh PACKER SOURCE.svg OUTPUT.picture DEPFILE
set -euo pipefail
packer=$1 source=$2 output=$3 depfile=$4
here=$(dirname "$(realpath "$0")")

# The game area is 430 units high, so this is sharp on a screen of 1440 lines.
pixels_per_unit=3.5

bitmap=$(mktemp)
trap 'rm -f "$bitmap"' EXIT
mkdir -p "$(dirname "$output")" "$(dirname "$depfile")"
awk -v root="$(realpath "$here/../../assets/pictures")" -v depfile="$depfile" -v target="$output" \
  -f "$here/splice.awk" "$source" | rsvg-convert --zoom $pixels_per_unit --output "$bitmap"
"$packer" "$bitmap" "$output"
