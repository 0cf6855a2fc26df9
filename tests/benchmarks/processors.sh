#!/usr/bin/env bash
# processors.sh N COMMAND...: runs the command as on a machine of N processors, held to the first
# N of them, which the system then counts as all that there are. It needs root, for the mount.
set -euo pipefail
count=$1
shift
online=$(mktemp)
trap 'rm -f "$online"' EXIT
echo "0-$((count - 1))" >"$online"
unshare --mount bash -c 'mount --bind "$1" /sys/devices/system/cpu/online && taskset -c "0-$2" "${@:3}"' \
  - "$online" "$((count - 1))" "$@"
