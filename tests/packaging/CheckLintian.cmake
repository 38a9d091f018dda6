# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages and has lintian check them as Debian's archive would, pedantic tags
# included: any tag of any level that packaging/lintian does not override fails, and so does an
# override that no longer matches (lintian reports it as unused).
#   cmake -DBUILD=dir -DWORK=dir -DCPACK=path -DVERSION=x.y.z -P CheckLintian.cmake
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian not found (Debian package lintian, installed by scripts/test.sh)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/BuildPackages.cmake)
execute_process(COMMAND ${LINTIAN} --pedantic --display-info --fail-on error,warning,info,pedantic
                        ${debs}
                RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR tags)
  message(FATAL_ERROR "lintian: status ${status}\n${tags}${errors}")
endif()
file(REMOVE_RECURSE ${WORK})
