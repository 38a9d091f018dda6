#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program of the Windows build under Wine with its log in a file, then shows the
# log: under Wine nothing that Qt Test writes to standard output arrives.
#   with-test-log.sh COMMAND... (the emulator and the program, then the program's arguments)
log=$(mktemp) || exit 125
trap 'rm -f "$log"' EXIT
"$@" -o "$log,txt"
status=$?
cat "$log"
exit $status
