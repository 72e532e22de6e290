# cmake -DMODE=prepare|check -DDIR=<folder> -P TestTempFolder.cmake
# The tests keep everything they write in a folder of the build's own: each
# test process its home, XDG folders and temporary files in a folder below it
# (cmake/test-home), which goes when the process has left nothing there.
# "prepare" empties it before the tests run; "check" fails when anything is
# left in it after them, naming what (the files left in a process's folder).
if(MODE STREQUAL "prepare")
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
elseif(MODE STREQUAL "check")
  file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE "${DIR}" "${DIR}/*")
  if(NOT left)
    file(GLOB left LIST_DIRECTORIES true RELATIVE "${DIR}" "${DIR}/*" "${DIR}/.*")
  endif()
  if(left)
    list(JOIN left "\n  " names)
    message(FATAL_ERROR "The tests left these in ${DIR}:\n  ${names}")
  endif()
  message(STATUS "The tests left nothing in ${DIR}")
else()
  message(FATAL_ERROR "MODE must be prepare or check")
endif()
