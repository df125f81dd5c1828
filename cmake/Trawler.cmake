# Build rules shared by every target of the project.

# Warnings are errors in our own code.
function(trawl_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()

# Collects the .cpp files under the given folders (relative to the top of the tree) into OUT.
function(trawl_glob_sources out)
  set(found)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE part CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND found ${part})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

if(TRAWL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer needs clang; with it, every library carries coverage instrumentation for the fuzzers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND TRAWL_SANITIZE)
  set(TRAWL_FUZZ ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
else()
  set(TRAWL_FUZZ OFF)
endif()
