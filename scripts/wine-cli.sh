#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows calcorella-cli.exe (CALCORELLA_CLI_EXE) run through Wine, so that the terminal
# program's end-to-end tests and scripts/test-windows.sh can take it in place of the Linux program.
exec "$(dirname "$0")/wine-run.sh" "$CALCORELLA_CLI_EXE" "$@"
