# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack before it packs: strips every ELF file it has installed as Debian's dh_strip does,
# without the .comment and .note sections, which plain strip keeps.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(file IN LISTS files)
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND ${CPACK_CALCORELLA_STRIP} --remove-section=.comment
                            --remove-section=.note ${file} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
