#!/usr/bin/env bash
# Includes point down the layers, and only the platform knows the libraries.
source "$(dirname "$0")/common.sh"
cd "$project/src"

# forbid FOLDER PATTERN [EXCEPTION]
forbid() {
  ! grep -rnE "^#include [\"<]($2)" "$1" | grep -vE "${3:-^$}" || fail "$1 may not include these"
}

forbid platform 'app|lobby|games|page|account|store|support'
forbid support 'app|lobby|games|page|account|store'
forbid store 'app|lobby|games|page|account'
forbid account 'app|lobby|games|page' 'Properties\.h"$'
forbid page 'app|lobby|games'
forbid lobby 'app|games'
forbid games 'app|lobby'
for family in reel classic freegames expanding feature; do
  forbid games/$family games "\"games/(reel|$family)/"
done
forbid . 'SDL|sqlite|curl|nlohmann|platform/sdl' '^\./platform/'
