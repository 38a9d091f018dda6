# SPDX-License-Identifier: GPL-3.0-or-later
# Qt Test programs and their tests.

# calcorella_add_qt_test_program(<name> SOURCES <file>... [LIBS <target>...])
# A Qt Test program, for a caller that adds its tests itself.
function(calcorella_add_qt_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBS} Qt6::Test calcorella_warnings)
endfunction()

# calcorella_add_qt_test(<name> SOURCES <file>... [LIBS <target>...] [WINDOWS] [OWN_SETTINGS]
#                        [ENVIRONMENT <var=value>...] [LABELS <label>...] [COMMAND <arg>...])
# A Qt Test program and the test that runs it (COMMAND, else the program itself).
#   WINDOWS       it shows windows: on the offscreen platform, labelled "gui", and one test at a
#                 time, as such tests share focus and the clipboard
#   OWN_SETTINGS  its settings folder is <name>-config in the build tree, used by no other test
function(calcorella_add_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS;OWN_SETTINGS" ""
                        "SOURCES;LIBS;ENVIRONMENT;LABELS;COMMAND")
  calcorella_add_qt_test_program(${name} SOURCES ${arg_SOURCES} LIBS ${arg_LIBS})
  if(NOT arg_COMMAND)
    set(arg_COMMAND ${name})
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set(environment ${arg_ENVIRONMENT})
  set(labels ${arg_LABELS})
  if(arg_OWN_SETTINGS)
    list(APPEND environment XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-config)
  endif()
  if(arg_WINDOWS)
    list(PREPEND environment QT_QPA_PLATFORM=offscreen)
    list(PREPEND labels gui)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
  if(labels)
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  endif()
endfunction()
