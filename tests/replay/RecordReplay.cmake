# Records a game and replays it (cmake -P): the real program, headless,
# driven by SCRIPT and started by START (its words separated by "|"),
# records into a file in a data tree of its own; then the replay runs
# headless in a second, fresh tree, in which the saved game the recorded
# one was started from (SAVE/start.sav, when START loads it) is missing, so
# that only the copy inside the record can serve. Every saved game the
# recorded game wrote must come out of the replay byte for byte. WINDOW
# "record" records in a real window instead, WINDOW "replay" replays in one,
# under PREFIX (xvfb-run, its words separated by "|"). SPEED, when given,
# is the animation speed of the recorded game's settings file; the replay
# runs with no settings file, at the speed the record names. Neither run
# reads the settings of whoever runs the tests.
foreach(var DATA WORK THALVANE SCRIPT START)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RecordReplay.cmake needs -D${var}=...")
  endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/../ScriptTree.cmake")

set(recorded "${WORK}/recorded")
set(replayed "${WORK}/replayed")
set(record "${WORK}/game.replay")
make_tree("${recorded}")
make_tree("${replayed}")
string(REPLACE "|" ";" start "${START}")
string(REPLACE "@TREE@" "${recorded}" start "${start}")
if(start MATCHES "start.sav")
  run_or_fail("thalvane setup" "${THALVANE}" setup --scenario 1 --seed 11 --save "${recorded}/SAVE/start.sav"
              --base "${recorded}")
endif()
# Each run is headless, but for the one WINDOW names, which runs under PREFIX.
set(record_in --headless)
set(replay_in --headless)
set(record_prefix)
set(replay_prefix)
if(WINDOW)
  string(REPLACE "|" ";" ${WINDOW}_prefix "${PREFIX}")
  set(${WINDOW}_in)
endif()
file(REMOVE_RECURSE "${WORK}/record-config" "${WORK}/replay-config")
file(MAKE_DIRECTORY "${WORK}/record-config/thalvane" "${WORK}/replay-config")
if(SPEED)
  file(WRITE "${WORK}/record-config/thalvane/settings.ini" "[display]\nanimation_speed = ${SPEED}\n")
endif()
run_or_fail("the recorded game" "${CMAKE_COMMAND}" -E env "XDG_CONFIG_HOME=${WORK}/record-config" ${record_prefix}
            "${THALVANE}" ${start} ${record_in} --script "${SCRIPT}" --record "${record}" --base "${recorded}")
file(REMOVE "${recorded}/SAVE/start.sav")
run_or_fail("the replay" "${CMAKE_COMMAND}" -E env "XDG_CONFIG_HOME=${WORK}/replay-config" ${replay_prefix}
            "${THALVANE}" --replay "${record}" ${replay_in} --base "${replayed}")

file(GLOB saves RELATIVE "${recorded}/SAVE" "${recorded}/SAVE/*.sav")
if(NOT saves)
  message(FATAL_ERROR "the recorded game saved nothing")
endif()
foreach(save ${saves})
  if(NOT EXISTS "${replayed}/SAVE/${save}")
    message(FATAL_ERROR "the replay did not save ${save}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${recorded}/SAVE/${save}" "${replayed}/SAVE/${save}"
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "the replay's ${save} differs from the recorded game's")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
