# Build rules shared by every target of the project.

# Warnings are errors in our own code.
function(trawl_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  # GCC 12 reports impossible overlapping copies inside std::string's own concatenation when it
  # inlines it at -O2 and above (GCC bug 105329); the warning says nothing about our code there.
  # Window and dialog procedures travel as FARPROC through MakeProcInstance and GetProcAddress
  # and are cast back by their callers, as the API has it; GCC would flag every such cast.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-cast-function-type)
  endif()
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
