# Damaged saves, played by touches. A save of two won levels has every record in two generations; each kind of damage
# is done to all eight records at once. With the previous generations whole, the game plays on from them (level 2
# again) and wins; with both generations damaged, it plays on from the configured defaults (the tutorial, its money,
# the cannon and the light armour) and wins. Each time every damaged text is kept beside its record, and each of the
# eight records gives one error line, which the automatic player is told to expect.
#
# cmake -DPLAYTEST=... -DCONTENT=... -DWORK=... -P Damaged.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(records Inventory Tokens Upgrades Levels Quests RightHand LeftHand Body)
set(kinds cut-short zeros deep-nesting wrong-shape unregistered-class)

include(${CMAKE_CURRENT_LIST_DIR}/Play.cmake)

# Replaces the file with a damaged text of the kind.
function(damage file kind)
  if(kind STREQUAL "cut-short")
    file(SIZE ${file} size)
    math(EXPR half "${size} / 2")
    file(READ ${file} text LIMIT ${half})
    file(WRITE ${file} "${text}")
  elseif(kind STREQUAL "zeros")
    file(SIZE ${file} size)
    math(EXPR size "${size} + 1")
    file(WRITE ${file} "")
    execute_process(COMMAND truncate -s ${size} ${file} COMMAND_ERROR_IS_FATAL ANY)
  elseif(kind STREQUAL "deep-nesting")
    string(REPEAT "[" 100000 open)
    string(REPEAT "]" 100000 close)
    file(WRITE ${file} "${open}${close}")
  elseif(kind STREQUAL "wrong-shape")
    file(WRITE ${file} "\"RailGun\"")
  else()
    file(WRITE ${file} "{\"$type\":\"Nowhere.Thing, GameLogic\",\"$values\":[{\"$type\":\"Nowhere.Thing, GameLogic\"}]}")
  endif()
endfunction()

function(expect line level)
  string(JSON got_level GET "${line}" level)
  string(JSON won GET "${line}" won)
  string(JSON errors GET "${line}" errors)
  if(NOT got_level EQUAL level OR NOT won OR NOT errors EQUAL 8)
    message(FATAL_ERROR "expected level ${level} won with 8 expected error lines; got ${line}")
  endif()
endfunction()

function(expect_kept folder)
  foreach(record ${records})
    if(NOT EXISTS ${folder}/${record}.database.unreadable-1)
      message(FATAL_ERROR "${record}: its damaged text is not kept in ${folder}")
    endif()
  endforeach()
endfunction()

# Levels 1 and 2 won: the levels record holds [3, 3] and its previous generation [2, 2], the inventory and the left
# hand have changed too. The records that these two levels write once only (play registers no token and starts no
# quest, and the automatic player keeps the cannon) get a copy of themselves as an older generation.
play(base --levels 2 --saves ${WORK}/base)
foreach(record Inventory Levels LeftHand)
  if(NOT EXISTS ${WORK}/base/${record}.database.previous)
    message(FATAL_ERROR "${record} has no previous generation")
  endif()
endforeach()
foreach(record ${records})
  if(NOT EXISTS ${WORK}/base/${record}.database.previous)
    file(COPY_FILE ${WORK}/base/${record}.database ${WORK}/base/${record}.database.previous)
  endif()
endforeach()

foreach(kind ${kinds})
  file(COPY ${WORK}/base/ DESTINATION ${WORK}/${kind})
  foreach(record ${records})
    damage(${WORK}/${kind}/${record}.database ${kind})
  endforeach()
  play(line --levels 1 --saves ${WORK}/${kind} --expect-error "cannot be read")
  message(STATUS "${kind}, the previous generations whole: ${line}")
  expect("${line}" 2)
  expect_kept(${WORK}/${kind})

  file(COPY ${WORK}/base/ DESTINATION ${WORK}/${kind}-both)
  foreach(record ${records})
    damage(${WORK}/${kind}-both/${record}.database ${kind})
    damage(${WORK}/${kind}-both/${record}.database.previous ${kind})
  endforeach()
  play(line --levels 1 --saves ${WORK}/${kind}-both --expect-error "cannot be read")
  message(STATUS "${kind}, both generations damaged: ${line}")
  expect("${line}" 1)
  expect_kept(${WORK}/${kind}-both)
  # The configured items, owned; the cannon fired and the light armour worn. The left hand stays unlocked, without
  # a weapon until the workshop gives it one.
  string(JSON fired GET "${line}" weapons_fired)
  file(READ ${WORK}/${kind}-both/Body.database body)
  if(NOT fired MATCHES "\"Cannon\"" OR NOT body STREQUAL "BodyLight")
    message(FATAL_ERROR "expected the cannon fired and the light armour worn; got ${line} and ${body}")
  endif()
  file(READ ${WORK}/${kind}-both/Inventory.database inventory)
  foreach(item Money Cannon BodyLight)
    string(JSON amount ERROR_VARIABLE missing GET "${inventory}" ${item} _attributes $values 1 Value $values 0 _value)
    if(missing OR amount LESS 1)
      message(FATAL_ERROR "expected ${item} in the inventory after the tutorial from the defaults; got ${inventory}")
    endif()
  endforeach()
endforeach()

file(REMOVE_RECURSE ${WORK})
