set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")

# Settings structs are filled by name, and what is left out keeps its default.
add_compile_options(-Wall -Wextra -Wshadow=local -Wno-missing-field-initializers)
# GCC 12 reports overlaps in std::string's own inlined code.
add_compile_options(-Wno-restrict)
# A replay must give the same results on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
# SDL asks for this one, and the precompiled header must agree.
add_compile_definitions(_REENTRANT)
if(ZESTIVO_WERROR)
  add_compile_options(-Werror)
endif()

if(ZESTIVO_SANITIZE)
  add_compile_options(-fsanitize=${ZESTIVO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZESTIVO_SANITIZE})
endif()
if(ZESTIVO_SANITIZE MATCHES address)
  add_library(leak_check OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_check.cpp)
  link_libraries(leak_check)
endif()
