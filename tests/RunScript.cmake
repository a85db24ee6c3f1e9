# Runs one script of the every-screen test or the roads (cmake -P): the real
# program on a data tree of the test's own, made fresh in TREE: the
# generated tree DATA linked, its score tables copied (the game rewrites
# them), and a SAVE folder holding a game saved by `thalvane setup` (record
# 1 at turn 0), one saved by `thalvane simulate` at turn 4 and a damaged
# one, and the same turn-4 game as its autosave folder's one autosave. The
# program runs in SCREENSHOTS, where the script's screenshots land; WINDOW
# runs it in a real window under PREFIX (xvfb-run, its words separated by
# "|") instead of headless. The test fails with the program's exit status.
foreach(var DATA TREE THALVANE SCRIPT SCREENSHOTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunScript.cmake needs -D${var}=...")
  endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/ScriptTree.cmake")
make_tree("${TREE}")
file(MAKE_DIRECTORY "${SCREENSHOTS}")
run_or_fail("thalvane setup" "${THALVANE}" setup --scenario 1 --seed 1 --save "${TREE}/SAVE/prince of wales t0.sav"
            --base "${TREE}")
run_or_fail("thalvane simulate" "${THALVANE}" simulate --scenario 1 --seed 1 --games 1 --save-at 4
            "${TREE}/SAVE/prince of wales t4.sav" --base "${TREE}")
file(WRITE "${TREE}/SAVE/damaged.sav" "This file was cut short before it held a whole saved game.\n")
# The autosave a battle of the fourth turn would have left.
file(MAKE_DIRECTORY "${TREE}/SAVE/autosave")
file(COPY_FILE "${TREE}/SAVE/prince of wales t4.sav" "${TREE}/SAVE/autosave/autosave-1.sav")

# The player's settings start as a new player's: none, in a folder of the
# test's own, which the options window may write.
set(fresh_player "${CMAKE_COMMAND}" -E env "XDG_CONFIG_HOME=${TREE}/config")
if(WINDOW)
  string(REPLACE "|" ";" prefix "${PREFIX}")  # its words, which may hold blanks
  set(command ${fresh_player} ${prefix} "${THALVANE}" --script "${SCRIPT}" --base "${TREE}")
else()
  set(command ${fresh_player} "${THALVANE}" --headless --script "${SCRIPT}" --base "${TREE}")
endif()
execute_process(COMMAND ${command} WORKING_DIRECTORY "${SCREENSHOTS}" RESULT_VARIABLE status)
file(REMOVE_RECURSE "${TREE}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed: exit status ${status}")
endif()
