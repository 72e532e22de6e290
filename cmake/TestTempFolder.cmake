# cmake -DMODE=prepare|check -DDIR=<folder> -P TestTempFolder.cmake
# The tests keep their temporary files in a folder of the build's own (see
# tests/common/test_main.cpp). "prepare" empties it before the tests run;
# "check" fails when anything is left in it after them, naming what.
if(MODE STREQUAL "prepare")
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
elseif(MODE STREQUAL "check")
  file(GLOB left LIST_DIRECTORIES true RELATIVE "${DIR}" "${DIR}/*" "${DIR}/.*")
  # Qt makes runtime-<user> here for a session without XDG_RUNTIME_DIR and
  # every later process reuses it: only what is inside it counts.
  foreach(entry IN LISTS left)
    if(entry MATCHES "^runtime-" AND IS_DIRECTORY "${DIR}/${entry}")
      list(REMOVE_ITEM left "${entry}")
      file(GLOB inside LIST_DIRECTORIES true RELATIVE "${DIR}" "${DIR}/${entry}/*" "${DIR}/${entry}/.*")
      list(APPEND left ${inside})
    endif()
  endforeach()
  if(left)
    list(JOIN left "\n  " names)
    message(FATAL_ERROR "The tests left these in ${DIR}:\n  ${names}")
  endif()
  message(STATUS "The tests left nothing in ${DIR}")
else()
  message(FATAL_ERROR "MODE must be prepare or check")
endif()
