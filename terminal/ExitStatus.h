// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exit statuses of calcorella-cli, for scripts to test.

namespace calcorella {

enum ExitStatus : int {
    AllEvaluated = 0,
    ErrorReported = 1, // a line read from arguments, a pipe or a file got an error report
    BadCommandLine = 2,
    ReadWriteFailed = 3,
};

inline ExitStatus SessionExitStatus(bool readWriteOk, bool errorReported) {
    if (!readWriteOk) return ReadWriteFailed;
    return errorReported ? ErrorReported : AllEvaluated;
}

} // namespace calcorella
