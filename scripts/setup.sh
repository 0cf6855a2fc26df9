# Shared by the scripts beside it: the packages they need, and the build.

project=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")

game_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libcurl4-openssl-dev ca-certificates nlohmann-json3-dev
  librsvg2-bin abcmidi fluidsynth musescore-general-soundfont-small sox
  fonts-bebas-neue fonts-kaushanscript fonts-league-spartan fonts-lobster fonts-play
  fonts-roboto-slab fonts-vollkorn
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format sqlite3 xvfb xauth xdotool)

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID == 0)); then
    echo "Installing ${missing[*]}" >&2
  else
    echo "Installing ${missing[*]} (with sudo, which may ask for your password)" >&2
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build() {
  (cd "$project" && cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1" >&2)
}
