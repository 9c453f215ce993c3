# The campaign from an empty save, played by touches until LEVELS levels are won: the automatic player must reach
# that (a lost level is tried again, three times at most) without an error line, and every weapon that it held over
# the campaign must have spent a round. Prints the weapons fired.
#
# cmake -DPLAYTEST=... -DCONTENT=... -DWORK=... -DLEVELS=... -DSEED=... -P Campaign.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PLAYTEST} --content ${CONTENT} --levels ${LEVELS} --seed ${SEED} --saves ${WORK}
                OUTPUT_VARIABLE lines RESULT_VARIABLE code ERROR_VARIABLE log)
file(REMOVE_RECURSE ${WORK})
message(STATUS "ironstride-playtest --levels ${LEVELS} --seed ${SEED}:\n${lines}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "ironstride-playtest exited with ${code}:\n${log}")
endif()

set(held)
set(fired)
string(STRIP "${lines}" lines)
string(REPLACE "\n" ";" lines "${lines}")
foreach(line IN LISTS lines)
  foreach(key held fired)
    string(JSON count LENGTH "${line}" weapons_${key})
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(index RANGE ${last})
        string(JSON weapon GET "${line}" weapons_${key} ${index})
        list(APPEND ${key} ${weapon})
      endforeach()
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES held)
list(REMOVE_DUPLICATES fired)
message(STATUS "weapons fired: ${fired}")
foreach(weapon IN LISTS held)
  if(NOT weapon IN_LIST fired)
    message(FATAL_ERROR "${weapon} was held but never fired")
  endif()
endforeach()
