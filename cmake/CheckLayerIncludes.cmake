# Run with cmake -P at build time: fails when a file of a platform layer includes a header of a
# layer it may not use. The rules come in as -D definitions:
#   LAYER      the layer's name, for messages
#   FILES      its sources and headers
#   ALLOWED    the platform folders it may include from (win16, the public API, always)
#   EXCEPTIONS single headers of other folders it may include (platform/... paths)
#   STAMP      the file to write when every include is allowed
# Lists are separated by "|", which survives a custom command's arguments.
cmake_minimum_required(VERSION 3.25)
# An include is a line #include "platform/...".
foreach(list FILES ALLOWED EXCEPTIONS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
set(errors "")
foreach(file ${FILES})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"platform/")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    # platform/FOLDER/NAME.h belongs to FOLDER, platform/NAME.h at the top to NAME.
    string(REGEX REPLACE "^platform/([^/]+)(/.*|\\.h)$" "\\1" folder "${header}")
    if(folder STREQUAL "win16" OR folder IN_LIST ALLOWED OR header IN_LIST EXCEPTIONS)
      continue()
    endif()
    string(APPEND errors "  ${file}: #include \"${header}\"\n")
  endforeach()
endforeach()
if(errors)
  list(JOIN ALLOWED ", " allowed_text)
  message(FATAL_ERROR "The platform layer ${LAYER} may include only from win16 and [${allowed_text}] "
                      "(see docs/windowing.md, \"Layers\"); these includes point elsewhere:\n${errors}")
endif()
file(TOUCH ${STAMP})
