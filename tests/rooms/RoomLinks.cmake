# SPDX-License-Identifier: GPL-3.0-or-later
# calcorella_write_room_links(<file>): writes, for include_rules.py, a line for each room whose
# target this build has: the room, the rooms its target links, and the rooms it passes on to the
# targets that link it, separated by colons.
function(calcorella_write_room_links file)
  set(room_targets engine=calcorella_engine format=calcorella_format terminal=calcorella_terminal
                   settings=calcorella_settings dialogs=calcorella_dialogs console=calcorella_window
                   identity=calcorella_identity)
  set(room_links "")
  foreach(pair IN LISTS room_targets)
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 room)
    list(GET pair 1 target)
    if(TARGET ${target})
      set(line ${room})
      foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(linked ${target} ${property})
        set(linked_rooms "")
        foreach(other IN LISTS room_targets)
          string(REPLACE "=" ";" other ${other})
          list(GET other 1 other_target)
          if(linked AND other_target IN_LIST linked)
            list(GET other 0 other_room)
            list(APPEND linked_rooms ${other_room})
          endif()
        endforeach()
        list(JOIN linked_rooms " " linked_rooms)
        string(APPEND line ":${linked_rooms}")
      endforeach()
      string(APPEND room_links "${line}\n")
    endif()
  endforeach()
  file(WRITE ${file} "${room_links}")
endfunction()
