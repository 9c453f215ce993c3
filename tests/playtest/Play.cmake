# What the playtest scripts share: running the automatic player (PLAYTEST, on the content in CONTENT) and reading its
# JSON lines, one an attempt.

# play_lines(OUT ARGS...): runs it with the arguments, prints its lines and gives them (the last line's end taken
# off); fails the script, with the log, unless it exits 0.
function(play_lines out)
  execute_process(COMMAND ${PLAYTEST} --content ${CONTENT} ${ARGN}
                  OUTPUT_VARIABLE lines RESULT_VARIABLE code ERROR_VARIABLE log)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "ironstride-playtest ${ARGN} exited with ${code}:\n${lines}\n${log}")
  endif()
  message(STATUS "ironstride-playtest ${ARGN}:\n${lines}")
  string(STRIP "${lines}" lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# play(OUT ARGS...): as play_lines, and gives the line of the last attempt.
function(play out)
  play_lines(lines ${ARGN})
  string(REGEX REPLACE "^.*\n" "" last "${lines}")
  set(${out} "${last}" PARENT_SCOPE)
endfunction()
