# What the script-driven tests (cmake -P) share: a data tree of a test's own
# and a step that must succeed.

# TREE made fresh: the generated tree DATA linked, with a SAVE folder of its
# own and the score tables copied (the game rewrites them).
function(make_tree tree)
  file(REMOVE_RECURSE "${tree}")
  file(MAKE_DIRECTORY "${tree}/BAZE" "${tree}/SAVE")
  file(GLOB entries RELATIVE "${DATA}" "${DATA}/*")
  foreach(entry ${entries})
    if(NOT entry STREQUAL "BAZE" AND NOT entry STREQUAL "SAVE")
      file(CREATE_LINK "${DATA}/${entry}" "${tree}/${entry}" SYMBOLIC)
    endif()
  endforeach()
  file(GLOB entries RELATIVE "${DATA}/BAZE" "${DATA}/BAZE/*")
  foreach(entry ${entries})
    if(entry MATCHES "\\.OBJ$")
      file(COPY_FILE "${DATA}/BAZE/${entry}" "${tree}/BAZE/${entry}")
    else()
      file(CREATE_LINK "${DATA}/BAZE/${entry}" "${tree}/BAZE/${entry}" SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Runs the command (the words after WHAT); the test fails naming WHAT when
# it does not end with status 0.
function(run_or_fail what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed with exit status ${status}")
  endif()
endfunction()
