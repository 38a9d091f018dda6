# SPDX-License-Identifier: GPL-3.0-or-later
# Qt Test programs and their tests.

# calcorella_add_qt_test_program(<name> SOURCES <file>... [LIBS <target>...])
# A Qt Test program, for a caller that adds its tests itself.
function(calcorella_add_qt_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} Qt6::Test calcorella_warnings)
endfunction()

# calcorella_test_screen(<test> <screen>)
# Where the windows of a test that is already added show:
#   none       nowhere: the program makes a Qt application but shows no window (headless platform)
#   offscreen  on the headless platform
# Tests that show windows are labelled "gui" and run one at a time, as they share focus and the
# clipboard.
function(calcorella_test_screen test screen)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
               QT_QPA_PLATFORM=${CALCORELLA_HEADLESS_PLATFORM})
  if(screen STREQUAL "offscreen")
    set_property(TEST ${test} APPEND PROPERTY LABELS gui)
    set_property(TEST ${test} PROPERTY RUN_SERIAL TRUE)
  elseif(NOT screen STREQUAL "none")
    message(FATAL_ERROR "calcorella_test_screen: unknown screen ${screen}")
  endif()
endfunction()

# calcorella_add_qt_test_run(<test> PROGRAM <target> [ARGS <arg>...] [SCREEN <screen>]
#                            [SETTINGS <name>] [ENVIRONMENT <var=value>...] [LABELS <label>...]
#                            [TIMEOUT <seconds>])
# One run of a Qt Test program (or of a program a Qt Test program drives).
#   SCREEN    none or offscreen (see calcorella_test_screen); openbox: a private Xvfb screen with
#             openbox (with-openbox.sh), labelled "window-manager"; sway: a headless sway
#             (with-sway.sh), labelled "wayland". All but none label the test "gui" and run it alone.
#   SETTINGS  its settings folder is <name>-config in the build tree; runs of one program share it
function(calcorella_add_qt_test_run test)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;SCREEN;SETTINGS;TIMEOUT"
                        "ARGS;ENVIRONMENT;LABELS")
  # The program by its target's name, so that a cross build's emulator runs it; behind a wrapper
  # by its path. Under Wine, Qt Test's log goes through a file (with-test-log.sh).
  set(command ${arg_PROGRAM} ${arg_ARGS})
  set(labels ${arg_LABELS})
  if(arg_SCREEN STREQUAL "openbox")
    set(command ${PROJECT_SOURCE_DIR}/tests/console/with-openbox.sh $<TARGET_FILE:${arg_PROGRAM}>
                ${arg_ARGS})
    list(PREPEND labels gui window-manager)
  elseif(arg_SCREEN STREQUAL "sway")
    set(command ${PROJECT_SOURCE_DIR}/tests/console/with-sway.sh $<TARGET_FILE:${arg_PROGRAM}>
                ${arg_ARGS})
    list(PREPEND labels gui wayland)
  elseif(CMAKE_CROSSCOMPILING_EMULATOR)
    set(command ${PROJECT_SOURCE_DIR}/tests/windows/with-test-log.sh
                ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${arg_PROGRAM}> ${arg_ARGS})
  endif()
  add_test(NAME ${test} COMMAND ${command})
  if(arg_SCREEN STREQUAL "none" OR arg_SCREEN STREQUAL "offscreen")
    calcorella_test_screen(${test} ${arg_SCREEN})
  elseif(arg_SCREEN)
    set_property(TEST ${test} PROPERTY RUN_SERIAL TRUE)
  endif()
  set(environment ${arg_ENVIRONMENT})
  if(arg_SETTINGS)
    list(APPEND environment XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${arg_SETTINGS}-config)
  endif()
  if(environment)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${environment})
  endif()
  if(labels)
    set_property(TEST ${test} APPEND PROPERTY LABELS ${labels})
  endif()
  if(arg_TIMEOUT)
    set_property(TEST ${test} PROPERTY TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()

# calcorella_add_qt_test(<name> SOURCES <file>... [LIBS <target>...] [OWN_SETTINGS]
#                        [SCREEN <screen>] [ENVIRONMENT <var=value>...] [LABELS <label>...]
#                        [TIMEOUT <seconds>])
# A Qt Test program and its test of the same name; further runs of it through
# calcorella_add_qt_test_run.
#   OWN_SETTINGS  its settings folder is <name>-config in the build tree, used by no other program
function(calcorella_add_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_SETTINGS" "SCREEN;TIMEOUT"
                        "SOURCES;LIBS;ENVIRONMENT;LABELS")
  calcorella_add_qt_test_program(${name} SOURCES ${arg_SOURCES} LIBS ${arg_LIBS})
  set(settings)
  if(arg_OWN_SETTINGS)
    set(settings SETTINGS ${name})
  endif()
  calcorella_add_qt_test_run(${name} PROGRAM ${name} SCREEN "${arg_SCREEN}" ${settings}
                             ENVIRONMENT ${arg_ENVIRONMENT} LABELS ${arg_LABELS}
                             TIMEOUT "${arg_TIMEOUT}")
endfunction()
