#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release build's suite (scripts/test.sh release) on the Debian release this machine does not
# run (12 on 13, 13 on 12), in a minimal root made with debootstrap from this machine's mirror, on
# a clone of this checkout's HEAD. Needs root and debootstrap.
# Usage: scripts/ci-other-release.sh make|test|remove DIR   one step, with the root in DIR/root
#        scripts/ci-other-release.sh                        all three, in a folder of its own
set -euo pipefail
cd "$(dirname "$0")/.."
case $(. /etc/os-release && echo "${VERSION_ID:-}") in
  12) release=13 suite=trixie ;;
  13) release=12 suite=bookworm ;;
  *) echo "$0: this machine runs neither Debian 12 nor 13" >&2; exit 1 ;;
esac
# The first URI of this machine's apt sources, deb822 or one-line style, that is not the security archive.
mirror=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
  grep -E '^(URIs:|deb )' | grep -v security | grep -o -m 1 'https\?://[^ ]*' || true)
minutes() { echo "$((SECONDS / 60)) min $((SECONDS % 60)) s"; }
mounts_below_root() { awk -v below="$root/" 'index($2, below) == 1 { print $2 }' /proc/self/mounts; }

make_root() {
  SECONDS=0
  [[ -n $mirror ]] || { echo "$0: no Debian mirror in this machine's apt sources" >&2; return 1; }
  echo "Debian $release ($suite): making its root from $mirror"
  debootstrap --variant=minbase --include=build-essential,cmake,git,ca-certificates,python3,pkg-config \
    "$suite" "$root" "$mirror" >"$dir/debootstrap.log" 2>&1 || { cat "$dir/debootstrap.log"; return 1; }
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # debootstrap writes the release alone; Debian 12's fixes come in its updates and security suites.
  if [[ $suite == bookworm ]]; then
    printf 'deb %s bookworm-updates main\ndeb http://deb.debian.org/debian-security bookworm-security main\n' \
      "$mirror" >>"$root/etc/apt/sources.list"
  fi
  git -c advice.defaultBranchName=false clone -q --no-checkout . "$root/src"
  git -C "$root/src" checkout -q "$(git rev-parse HEAD)"
  echo "Debian $release ($suite): root made in $(minutes)"
}

test_root() {
  SECONDS=0
  scripts/ci-machine.sh "$root" >/dev/null
  echo "Debian $release ($suite): scripts/test.sh release"
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root CI=true LANG=C.UTF-8 bash -c 'cd /src && scripts/test.sh release' </dev/null
  echo "Debian $release ($suite): passed in $(minutes)"
}

# Ends what still runs in the root and unmounts lazily what is mounted below it, then deletes the
# folder; never through a mount, least of all a bind of this machine's own /dev or /sys.
remove_root() {
  local p
  for p in /proc/[0-9]*; do
    case $(readlink "$p/root" 2>/dev/null) in
      "$root" | "$root"/*) kill -KILL "${p#/proc/}" 2>/dev/null || true ;;
    esac
  done
  mounts_below_root | sort -r | xargs -r -n 1 umount -l || true
  if [[ -n $(mounts_below_root) ]]; then
    echo "$0: still mounted below $root, so left in place: $(mounts_below_root | tr '\n' ' ')" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}

case ${1:-} in
  make | test | remove)
    dir=${2:?"usage: $0 make|test|remove DIR"}
    root=$dir/root
    "$1_root"
    ;;
  "")
    dir=$(mktemp -d /var/tmp/calcorella-ci.XXXXXX)
    root=$dir/root
    trap remove_root EXIT
    make_root
    test_root
    ;;
  *) echo "usage: $0 [make|test|remove DIR]" >&2; exit 2 ;;
esac
