#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the tests under Wine. Usage: scripts/wine-run.sh PROGRAM.exe [ARG...]
#
# Without address randomization where the system allows it: Debian's wine64 comes without Wine's
# preloader, so nothing keeps the loader's heap, placed at random up to 1 GiB above the loader,
# off the page that Wine maps at 0x7ffe0000 for every program. About one start in a thousand or
# two ended there, with status 1 and, under WINEDEBUG=-all, not a word.
#
# The program's standard error goes through a file, which Wine's errors and its report of loading
# the program share; their lines are taken out. When Wine never loaded the program, what Wine said
# is passed on, labelled, so that such a failure is never mistaken for the program's.
#
# CALCORELLA_WINE_PATH: folders (Unix paths, separated by colons) where Wine looks for the DLLs
# the program loads, such as Qt's and MinGW's runtime.
program=$1
shift
# Wine hands no QT_ variable to Windows programs (the host's would be for its own Qt) but takes
# WINEQT_ ones as QT_: the tests' platform and scale factor go over so.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
if [ -n "${CALCORELLA_WINE_PATH:-}" ]; then
  WINEPATH=$(printf '%s' "$CALCORELLA_WINE_PATH" | tr ':' ';' | sed 's|^|Z:|; s|;|;Z:|g; s|/|\\|g')
  export WINEPATH
fi
norandom=
setarch -R true 2>/dev/null && norandom="setarch -R"
said=$(mktemp) || exit 125
trap 'rm -f "$said"' EXIT
WINEDEBUG=-all,err+all,+loaddll $norandom wine "$program" "$@" 2>"$said"
status=$?
if LC_ALL=C grep -qF "${program##*/}\" at " "$said"; then
  LC_ALL=C sed '/^\([0-9a-f]*:\)\{0,1\}\(err\|trace\):/d' "$said" >&2
else
  echo "wine-run.sh: Wine did not start ${program##*/} (exit status $status); it said:" >&2
  cat "$said" >&2
fi
exit $status
