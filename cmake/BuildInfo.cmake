# Writes the header that tells the game its version and, in a git checkout, the commit it was built
# from. It runs at every build, so a new commit shows without configuring again; the header is
# rewritten only when its text changes, so nothing recompiles otherwise.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... [-DGIT_EXECUTABLE=...] -P BuildInfo.cmake
function(git out)
  execute_process(COMMAND "${GIT_EXECUTABLE}" ${ARGN} WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE text
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    set(text "")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(commit "")
if(GIT_EXECUTABLE)
  # Only the tree's own repository counts: a source archive unpacked inside another checkout has none.
  git(top rev-parse --show-toplevel)
  if(top)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
    if(top STREQUAL source)
      git(commit rev-parse --short=12 HEAD)
    endif()
  endif()
  if(commit)
    execute_process(COMMAND "${GIT_EXECUTABLE}" diff --quiet HEAD -- WORKING_DIRECTORY "${SOURCE_DIR}"
                    RESULT_VARIABLE changed ERROR_QUIET)
    if(changed EQUAL 1)
      string(APPEND commit "-modified")
    endif()
  endif()
endif()

set(text "// Generated at build time from the project's version and the checkout.
#pragma once
#define DEEPFIELD_VERSION \"${VERSION}\"
#define DEEPFIELD_COMMIT \"${commit}\"
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
