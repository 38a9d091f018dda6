# SPDX-License-Identifier: GPL-3.0-or-later
# Checks one manual page: groff formats it without a warning, and it describes every option that
# the program's --help lists.
#   cmake -DPAGE=file.1 -DPROGRAM=executable -P CheckManPage.cmake
execute_process(COMMAND groff -man -ww -z ${PAGE} RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff -man -ww on ${PAGE} (status ${status}):\n${warnings}")
endif()

execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help exited with ${status}")
endif()
file(READ ${PAGE} page)
string(REGEX MATCHALL "\n +(-[a-zA-Z], )?--[a-z][a-z-]*" option_lines "\n${help}")
set(checked 0)
foreach(line IN LISTS option_lines)
  string(REGEX MATCH "--[a-z][a-z-]*" option "${line}")
  string(REPLACE "-" "\\-" in_page "${option}")
  string(FIND "${page}" "${in_page}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${PAGE} does not describe ${option}, which ${PROGRAM} --help lists")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no options found in the output of ${PROGRAM} --help:\n${help}")
endif()
