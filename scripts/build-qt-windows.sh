#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt for MinGW-w64 that the Windows build of the window needs, made once per machine: qtbase
# of this Debian release's own Qt version, from Debian's source package, cross-built against the
# host's Qt tools and installed into
#   ${XDG_CACHE_HOME:-~/.cache}/calcorella/qt-VERSION-mingw-w64-x86_64/qt6-mingw
# whose path it prints last. With that folder there it does nothing else. On 2 cores shared with
# other work, configuring took about 15 minutes and building about 75.
#
# A ready build of the same version (a seed: qt-VERSION-mingw-w64-x86_64.tar.xz holding
# qt6-mingw/) in the folder CALCORELLA_QT_SEEDS names is unpacked instead of building.
# Usage: scripts/build-qt-windows.sh [--seed-only]
#   --seed-only  take the cache or a seed, never build: status 3 when there is neither
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
seedOnly=false
case ${1:-} in
  "") ;;
  --seed-only) seedOnly=true ;;
  *) echo "usage: $0 [--seed-only]" >&2; exit 2 ;;
esac

# The Qt version whose tools (moc, rcc, uic) the build runs: the host's, from its Debian version
# such as 6.4.2+dfsg-10.
debianVersion=$(dpkg-query -W -f='${Version}' qt6-base-dev)
version=${debianVersion%%[+-]*}
name=qt-$version-mingw-w64-x86_64
cache=${XDG_CACHE_HOME:-$HOME/.cache}/calcorella
qt=$cache/$name/qt6-mingw
if [[ -f $qt/lib/cmake/Qt6/qt.toolchain.cmake ]]; then
  echo "$qt"
  exit 0
fi

# Everything goes into a folder beside the cache's, renamed into place when complete, so that an
# interrupted run leaves nothing that looks finished.
mkdir -p "$cache"
work=$(mktemp -d "$cache/.$name.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Debian's source package of the host's qtbase, fetched through a private source list, so that
# the machine's apt set-up stays as it is. Usage: fetch_source DIR
fetch_source() {
  local dir=$1 mirror codename
  mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' |
    grep -v -- '-security' | head -n1)
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$dir/lists/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main" \
    >"$dir/sources.list"
  local apt=(-o Dir::Etc::sourcelist="$dir/sources.list" -o Dir::Etc::sourceparts=-
    -o Dir::State::Lists="$dir/lists" -o APT::Get::List-Cleanup=0)
  apt-get "${apt[@]}" update -qq
  (cd "$dir" && apt-get "${apt[@]}" source --download-only -qq "qt6-base=$debianVersion")
}

# Configures, builds and installs qtbase into WORK/qt6-mingw: Core, Gui, Widgets and Test, with
# the Windows and minimal platforms and the bundled libraries a Windows build needs. Debian's
# source drops the Wintab header that tablet events include; Direct2D off needs DirectWrite 3 off.
# Usage: build_from_source WORK
build_from_source() {
  local work=$1
  fetch_source "$work/source"
  tar -xJf "$work"/source/qt6-base_*.orig.tar.xz -C "$work/source"
  mkdir "$work/build"
  (
    cd "$work/build"
    nice "$work"/source/qtbase-*/configure -prefix "$work/qt6-mingw" -release -shared \
      -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -qt-zlib -qt-pcre -qt-libpng \
      -no-libjpeg -no-freetype -qt-harfbuzz -no-feature-sql -no-feature-network \
      -no-feature-printsupport -no-feature-concurrent -no-feature-xml -no-feature-direct2d \
      -no-feature-directwrite3 -no-feature-vulkan -no-feature-tabletevent -qt-host-path /usr \
      -xplatform win32-g++ -- -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchains/x86_64-w64-mingw32.cmake" \
      -DCALCORELLA_MINGW_SHARED_RUNTIME=ON \
      -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
    nice cmake --build . --parallel
    cmake --install .
  )
}

seed=${CALCORELLA_QT_SEEDS:+$CALCORELLA_QT_SEEDS/$name.tar.xz}
if [[ -n $seed && -f $seed ]]; then
  echo "Unpacking the Qt for MinGW from $seed" >&2
  tar -xJf "$seed" -C "$work"
elif $seedOnly; then
  exit 3
else
  scripts/deps.sh test
  echo "Building Qt $version for MinGW-w64 from Debian's source: about 90 minutes, once" >&2
  build_from_source "$work" >&2
fi
[[ -f $work/qt6-mingw/lib/cmake/Qt6/qt.toolchain.cmake ]] || {
  echo "$0: no Qt for MinGW in $work" >&2
  exit 1
}
mkdir -p "$cache/$name"
mv "$work/qt6-mingw" "$qt"
echo "$qt"
