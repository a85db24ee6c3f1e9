#!/usr/bin/env bash
# Installs the Debian packages Thalvane needs to build, test and run, skipping
# those already present. Uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git       # compiler and build
  libsdl2-dev                         # window, input, audio
  libjpeg62-turbo-dev                 # JPEG pictures
  libfreetype-dev libfontconfig-dev   # text
  libpng-dev                          # screenshots and contact sheets
  libgtest-dev libgmock-dev           # tests
  libbenchmark-dev                    # benchmarks
  fonts-liberation2                   # the game's fonts
  xdg-utils                           # the help page and score mail, handed to the desktop
  xvfb xauth                          # the window smoke test
  xdotool imagemagick                 # the battle window played through the X server
  time                                # bench/startup.sh: peak memory
  clang                               # fuzzing
  dpkg-dev file                       # the Debian package (cpack -G DEB)
  desktop-file-utils appstream        # the package's checks of its menu entry and metainfo
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
