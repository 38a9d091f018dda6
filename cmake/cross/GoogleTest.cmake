# SPDX-License-Identifier: GPL-3.0-or-later
# Found before CMake's own GoogleTest module in cross builds: each test program is one CTest
# test, run once through the emulator. Listing and running every case as a process of its own
# would start Wine some seven hundred times.
function(gtest_discover_tests target)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
endfunction()
