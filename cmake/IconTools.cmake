# SPDX-License-Identifier: GPL-3.0-or-later
# The build-time tools that turn the SVG icons into PNGs and pack PNGs into a Windows icon. A
# native build builds them and lists them in CalcorellaHostTools.cmake; a cross build runs those
# of a native build (CALCORELLA_HOST_TOOLS names its file), since the tools must run here and the
# target's Qt may lack SVG support.
if(CMAKE_CROSSCOMPILING)
  set(CALCORELLA_HOST_TOOLS "" CACHE FILEPATH
      "CalcorellaHostTools.cmake of a native build that has built its icon tools")
  if(NOT EXISTS "${CALCORELLA_HOST_TOOLS}")
    message(FATAL_ERROR "A cross build of the window needs CALCORELLA_HOST_TOOLS: the "
                        "CalcorellaHostTools.cmake of a native build of this project")
  endif()
  include(${CALCORELLA_HOST_TOOLS})
  set(CALCORELLA_ICON_TOOL_TARGETS)
else()
  add_executable(calcorella-render-icon ${PROJECT_SOURCE_DIR}/resources/RenderIcon.cpp)
  target_link_libraries(calcorella-render-icon PRIVATE Qt6::Gui Qt6::Svg calcorella_warnings)
  add_executable(calcorella-pack-icon ${PROJECT_SOURCE_DIR}/resources/PackIcon.cpp)
  target_link_libraries(calcorella-pack-icon PRIVATE calcorella_warnings)
  add_executable(host::calcorella-render-icon ALIAS calcorella-render-icon)
  add_executable(host::calcorella-pack-icon ALIAS calcorella-pack-icon)
  # Built here: a command that runs them waits for them.
  set(CALCORELLA_ICON_TOOL_TARGETS calcorella-render-icon calcorella-pack-icon)
  export(TARGETS calcorella-render-icon calcorella-pack-icon NAMESPACE host::
         FILE ${PROJECT_BINARY_DIR}/CalcorellaHostTools.cmake)
endif()

# calcorella_render_icon(<out_var> <svg> <out_dir> <name> <size>...)
# Renders <svg> into <out_dir>/<size>x<size>/apps/<name>.png for each size, at build time; sets
# <out_var> to the PNGs' paths. The tool is named by its path, so that a cross build's emulator
# is not put in front of it.
function(calcorella_render_icon out_var svg out_dir name)
  set(pngs)
  foreach(size IN LISTS ARGN)
    list(APPEND pngs ${out_dir}/${size}x${size}/apps/${name}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${pngs}
    COMMAND $<TARGET_FILE:host::calcorella-render-icon> ${svg} ${out_dir} ${name} ${ARGN}
    DEPENDS $<TARGET_FILE:host::calcorella-render-icon> ${CALCORELLA_ICON_TOOL_TARGETS} ${svg}
    COMMENT "Rendering ${name}.svg")
  set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
