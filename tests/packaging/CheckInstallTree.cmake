# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a private DESTDIR under /usr and checks the tree: exactly the expected
# files, where the file-system hierarchy and the freedesktop rules want them, the desktop data
# consistent with the icons, and both installed programs answering.
#   cmake -DBUILD=dir -DWORK=dir -DAPP_ID=id -DGUI=ON|OFF -P CheckInstallTree.cmake
file(REMOVE_RECURSE ${WORK})
set(root ${WORK}/root)
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(expected
    usr/bin/calcorella-cli
    usr/share/doc/calcorella-cli/changelog.gz
    usr/share/doc/calcorella-cli/copyright
    usr/share/man/man1/calcorella-cli.1.gz)
if(GUI)
  list(APPEND expected
       usr/bin/calcorella
       usr/share/calcorella/Calcorella.htm
       usr/share/doc/calcorella/changelog.gz
       usr/share/doc/calcorella/copyright
       usr/share/man/man1/calcorella.1.gz
       usr/share/applications/${APP_ID}.desktop
       usr/share/metainfo/${APP_ID}.metainfo.xml
       usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  foreach(size IN ITEMS 16 24 32 48 64 128 256)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
endif()
file(GLOB_RECURSE installed RELATIVE ${root} ${root}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_lines "${installed}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

execute_process(COMMAND ${root}/usr/bin/calcorella-cli INPUT_FILE ${CMAKE_CURRENT_LIST_DIR}/one-plus-one.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "= 2\n \n")
  message(FATAL_ERROR "installed calcorella-cli: status ${status}, output '${out}'")
endif()
if(GUI)
  execute_process(COMMAND ${root}/usr/bin/calcorella --version RESULT_VARIABLE status
                          OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^Calcorella [0-9]+\\.[0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "installed calcorella --version: status ${status}, output '${out}'")
  endif()
  # The metainfo, its desktop entry and its icons as a software centre would read them.
  execute_process(COMMAND appstreamcli validate-tree --no-net ${root}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR out MATCHES "W: |E: ")
    message(FATAL_ERROR "appstreamcli validate-tree: status ${status}\n${out}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK})
