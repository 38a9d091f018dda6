# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source git tracks is as the root .clang-format lays it out.
#   cmake -DSOURCE=DIR -DCLANG_FORMAT=PROGRAM -P CheckClangFormat.cmake
# Says "not checked" (the test counts as skipped) where a tool is missing: other versions of
# clang-format lay out the same file differently.
if(NOT CLANG_FORMAT)
  message("clang-format 14 not found: formatting not checked")
  return()
endif()
execute_process(COMMAND git ls-files -- *.cpp *.h
                WORKING_DIRECTORY ${SOURCE}
                OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message("not a git checkout: formatting not checked")
  return()
endif()
string(REPLACE "\n" ";" files "${files}")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Some sources differ from clang-format's layout; run clang-format -i on them")
endif()
