#!/usr/bin/env bash
# check-package.sh [BUILD]: makes the Debian package from a built folder
# (default build), installs it with apt over any earlier install, and checks
# the game as a player's system then has it: the installed program starts and
# finds its data tree with no option, the menu entry and the metainfo pass
# the standard validators, the manual page formats cleanly. Before that, an
# install under a prefix of its own must find its own tree too. The package
# stays installed; `apt-get remove thalvane` takes it away.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build}")"
app_id=io.github.thalvane.thalvane
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

# The program, started outside any tree with no option, must find the tree
# expected and find nothing wrong with it; its summary line names the tree.
expect_tree() {
  local program="$1" expected summary found
  expected="$(realpath "$2")"
  if ! summary="$(cd / && "$program" validate-data)"; then
    echo "$summary"
    echo "check-package: $program validate-data failed" >&2
    exit 1
  fi
  echo "$summary"
  found="$(sed -n 's/^validate-data: no problems;.* in \(\/.*\)$/\1/p' <<<"$summary")"
  if [ "$found" != "$expected" ]; then
    echo "check-package: $program read the tree in '${found}', not in $expected" >&2
    exit 1
  fi
}

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/prefix" >/dev/null
expect_tree "$stage/prefix/bin/thalvane" "$stage/prefix/share/thalvane"
# Games saved on the build's tree (the tests', a developer's) are not installed.
if [ -n "$(ls -A "$stage/prefix/share/thalvane/SAVE")" ]; then
  echo "check-package: the installed tree holds saved games: $(ls -A "$stage/prefix/share/thalvane/SAVE")" >&2
  exit 1
fi

rm -f "$build"/thalvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(echo "$build"/thalvane_*.deb)"
echo "check-package: built $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --reinstall "$deb" >/dev/null
/usr/bin/thalvane --version
expect_tree /usr/bin/thalvane /usr/share/thalvane

desktop-file-validate "/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
  test -s "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
man_warnings="$(MANWIDTH=80 man --warnings -l /usr/share/man/man6/thalvane.6.gz 2>&1 >/dev/null)"
if [ -n "$man_warnings" ]; then
  echo "check-package: the manual page: $man_warnings" >&2
  exit 1
fi
echo "check-package: the installed package passed"
