# The outpost, played by touches: won from a save whose tutorial is won, and lost standing still from a copy of that
# save, each with the pay the end screen owes. A level pays 1.8 a kill (the sum's fraction dropped) and 50 times its
# number; a loss pays 30 % of that, the fraction dropped again.
#
# cmake -DPLAYTEST=... -DCONTENT=... -DWORK=... -P Outpost.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/Play.cmake)

# The pay for a level's end: math() has whole numbers only, so the pay is worked in tenths.
function(pay out level kills won)
  math(EXPR money "(${kills} * 18 + ${level} * 500) / 10")
  if(NOT won)
    math(EXPR money "${money} * 3 / 10")
  endif()
  set(${out} ${money} PARENT_SCOPE)
endfunction()

function(expect line level won)
  string(JSON got_level GET "${line}" level)
  string(JSON got_won GET "${line}" won)
  string(JSON kills GET "${line}" kills)
  string(JSON money GET "${line}" money)
  pay(owed ${level} ${kills} ${won})
  if(NOT got_level EQUAL level OR NOT "${got_won}" STREQUAL "${won}" OR NOT money EQUAL owed)
    message(FATAL_ERROR "expected level ${level} won ${won} paying ${owed} for ${kills} kills; got ${line}")
  endif()
endfunction()

play(tutorial --levels 1 --saves ${WORK}/won)
expect("${tutorial}" 1 ON)
file(COPY ${WORK}/won/ DESTINATION ${WORK}/passive)

play(fought --levels 1 --saves ${WORK}/won)
expect("${fought}" 2 ON)
play(passive --passive --saves ${WORK}/passive)
expect("${passive}" 2 OFF)

file(REMOVE_RECURSE ${WORK})
