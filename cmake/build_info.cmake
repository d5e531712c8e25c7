# Run as a script by every build. It rewrites OUTPUT only when something has changed, and nothing includes that file.
set(REVISION "")
set(BUILD_NUMBER 0)
if(EXISTS ${SOURCE}/.git)
  execute_process(COMMAND git rev-parse --short HEAD WORKING_DIRECTORY ${SOURCE}
                  OUTPUT_VARIABLE REVISION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(REVISION)
  execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY ${SOURCE}
                  OUTPUT_VARIABLE BUILD_NUMBER OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()

file(GLOB_RECURSE ASSETS RELATIVE ${SOURCE}/assets ${SOURCE}/assets/*)
list(FILTER ASSETS EXCLUDE REGEX "(^|/)\\.")
list(TRANSFORM ASSETS REPLACE "^(.+)$" "\"\\1\"")
list(JOIN ASSETS ", " ASSETS)

configure_file(${SOURCE}/engine/platform/build_info.cpp.in ${OUTPUT} @ONLY)
