# A full disk, played by touches: the saves of a won tutorial on a small file system of their own, filled up before
# the game starts, so that every write fails from the start. The next two levels are won; the machine gun that the
# outpost's workshop grants stays in the left hand for both; and every file on the disk still holds the whole record
# it held. Needs the right to mount a size-limited tmpfs; without it the test is skipped.
#
# cmake -DPLAYTEST=... -DCONTENT=... -DWORK=... -P FullDisk.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/base ${WORK}/disk)

include(${CMAKE_CURRENT_LIST_DIR}/Play.cmake)

play_lines(tutorial --levels 1 --saves ${WORK}/base)

execute_process(COMMAND mount -t tmpfs -o size=1m,mode=0700 tmpfs ${WORK}/disk RESULT_VARIABLE mounted
                ERROR_VARIABLE why)
if(NOT mounted EQUAL 0)
  file(REMOVE_RECURSE ${WORK})
  message(STATUS "skipped: cannot mount a small file system here: ${why}")
  return()
endif()

file(COPY ${WORK}/base/ DESTINATION ${WORK}/disk/saves)
file(GLOB records RELATIVE ${WORK}/base ${WORK}/base/*)
# Fills what is left; dd stops at the first write the file system refuses.
execute_process(COMMAND dd if=/dev/zero of=${WORK}/disk/filler bs=4096 OUTPUT_QUIET ERROR_QUIET)

execute_process(COMMAND ${PLAYTEST} --content ${CONTENT} --levels 2 --saves ${WORK}/disk/saves
                        --expect-error "Cannot save"
                OUTPUT_VARIABLE lines RESULT_VARIABLE code ERROR_VARIABLE log)
set(failures "")
if(NOT code EQUAL 0)
  set(failures "ironstride-playtest on the full disk exited with ${code}:\n${lines}\n${log}")
else()
  message(STATUS "on the full disk:\n${lines}")
  string(STRIP "${lines}" lines)
  string(REPLACE "\n" ";" lines "${lines}")
  set(level 2)
  foreach(line ${lines})
    string(JSON got GET "${line}" level)
    string(JSON won GET "${line}" won)
    string(JSON held GET "${line}" weapons_held)
    if(NOT got EQUAL level OR NOT won OR NOT held MATCHES "\"MachineGun\"")
      string(APPEND failures "expected level ${level} won with the machine gun in hand; got ${line}\n")
    endif()
    math(EXPR level "${level} + 1")
  endforeach()
  if(NOT level EQUAL 4)
    string(APPEND failures "expected two attempts; got ${lines}\n")
  endif()
  # Each record that the run changed is one error line, however often its write was tried again.
  set(errors 0)
  foreach(line ${lines})
    string(JSON counted GET "${line}" errors)
    math(EXPR errors "${errors} + ${counted}")
  endforeach()
  if(errors LESS 1 OR errors GREATER 8)
    string(APPEND failures "expected one error line for each of the eight records at most; got ${errors}\n")
  endif()
endif()

# Every file that was on the disk is unchanged. A text that needs no room (the empty left hand that the outpost's
# reward unlocks) can still be written, with its previous generation: such a new file holds a whole record, an empty
# text or an item id. No temporary file is left.
file(GLOB after RELATIVE ${WORK}/disk/saves ${WORK}/disk/saves/*)
foreach(record ${records})
  file(SHA256 ${WORK}/base/${record} was)
  file(SHA256 ${WORK}/disk/saves/${record} is)
  if(NOT was STREQUAL is)
    string(APPEND failures "${record} changed on the full disk\n")
  endif()
endforeach()
foreach(file ${after})
  if(NOT file IN_LIST records)
    file(READ ${WORK}/disk/saves/${file} text)
    if(NOT file MATCHES "\\.database(\\.previous)?$" OR NOT text MATCHES "^[A-Za-z]*$")
      string(APPEND failures "${file} was made on the full disk, holding \"${text}\"\n")
    endif()
  endif()
endforeach()

execute_process(COMMAND umount ${WORK}/disk)
file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
