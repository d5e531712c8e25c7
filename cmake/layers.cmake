# What every layer may use, and the one precompiled header they all share.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common.cpp CONTENT "")
add_library(common STATIC ${CMAKE_BINARY_DIR}/common.cpp)
target_link_libraries(common PUBLIC fmt::fmt glm::glm Threads::Threads)
target_precompile_headers(common PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# zestivo_layer(<folder> [ALSO <folders>] [USES <layers>] [LIBRARIES <targets>] [PROGRAM <name>])
#
# Builds a folder into a library named after it (engine/core gives engine_core). The source root is on no include
# path: each layer exports a directory that links to its own folder alone, so including upwards does not compile.
# LIBRARIES stay private to the layer. With PROGRAM, the folder's main.cpp becomes an executable of that name.
function(zestivo_layer folder)
  cmake_parse_arguments(ARG "" "PROGRAM" "ALSO;USES;LIBRARIES" ${ARGN})
  string(REPLACE "/" "_" target ${folder})
  string(REPLACE "/" "_" uses "${ARG_USES}")
  set(exported ${CMAKE_BINARY_DIR}/layers/${target})

  set(sources ${CMAKE_BINARY_DIR}/common.cpp)
  foreach(part ${folder} ${ARG_ALSO})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${part}/*.cpp)
    list(APPEND sources ${found})
    get_filename_component(above ${exported}/${part} DIRECTORY)
    file(MAKE_DIRECTORY ${above})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${part} ${exported}/${part} SYMBOLIC)
  endforeach()
  set(main ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  list(REMOVE_ITEM sources ${main})

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${exported})
  target_link_libraries(${target} PUBLIC common ${uses} PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${target} REUSE_FROM common)

  if(ARG_PROGRAM AND EXISTS ${main})
    add_executable(${ARG_PROGRAM} ${main})
    target_link_libraries(${ARG_PROGRAM} PRIVATE ${target} ${ARG_LIBRARIES})
  endif()
endfunction()

# Gives a target the definitions of BuildInfo, refreshed by every build.
function(zestivo_build_info target)
  set(output ${CMAKE_BINARY_DIR}/build_info.cpp)
  add_custom_target(build_info BYPRODUCTS ${output} VERBATIM COMMENT "Reading the revision"
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION} -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/build_info.cmake)
  target_sources(${target} PRIVATE ${output})
endfunction()
