#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows calcorella-cli.exe (CALCORELLA_CLI_EXE) run through Wine, so that the terminal
# program's end-to-end tests can take it in place of the Linux program.
exec wine "$CALCORELLA_CLI_EXE" "$@"
