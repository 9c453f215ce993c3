# The tutorial lost and played again in one run, by touches: the first attempt stands in the fight without firing and
# is lost, the second fights and wins, and both are taught both hints, the motion hint and the aim hint.
#
# cmake -DPLAYTEST=... -DCONTENT=... -DWORK=... -P LoseFirst.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Play.cmake)

file(REMOVE_RECURSE ${WORK})
play_lines(lines --levels 1 --lose-first --saves ${WORK})
file(REMOVE_RECURSE ${WORK})

string(REPLACE "\n" ";" lines "${lines}")
list(LENGTH lines attempts)
if(NOT attempts EQUAL 2)
  message(FATAL_ERROR "expected two attempts, got ${attempts}")
endif()
set(expected_won OFF ON)
foreach(index RANGE 1)
  list(GET lines ${index} line)
  list(GET expected_won ${index} expected)
  string(JSON level GET "${line}" level)
  string(JSON won GET "${line}" won)
  set(hints)
  string(JSON count LENGTH "${line}" tutorial_hints)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(hint RANGE ${last})
      string(JSON name GET "${line}" tutorial_hints ${hint})
      list(APPEND hints ${name})
    endforeach()
  endif()
  if(NOT level EQUAL 1 OR NOT "${won}" STREQUAL "${expected}" OR NOT "${hints}" STREQUAL "motion;aim")
    message(FATAL_ERROR "attempt ${index}: expected level 1, won ${expected}, hints motion and aim; got ${line}")
  endif()
endforeach()
