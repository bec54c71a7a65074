# Writes the open-source notices: for each component a heading with its name
# and version, then its licence text, taken from the npm packages the program
# bundles and from the Debian packages' copyright files.
#   cmake -DNPM_MODULES=... -DOUTPUT=... -P opensourcenotices.cmake
# Components are "name|source" with source "npm:<package>:<licence file>" or
# "deb:<package>".
set(components
  "Geist and Geist Mono|npm:geist:LICENSE.txt"
  "Lucide icons (lucide-static)|npm:lucide-static:LICENSE"
  "Qt|deb:libqt6core6"
  "Qt SVG|deb:libqt6svg6"
  "Qt WebSockets|deb:libqt6websockets6"
  "Qt Multimedia|deb:libqt6multimedia6"
  "Qt PDF|deb:libqt6pdf6"
  "FFmpeg|deb:libavcodec59"
  "libsodium|deb:libsodium23"
  "SQLite|deb:libsqlite3-0")
# Data the program's tables are generated from; listed when installed.
set(data_components
  "HRIR sets (OpenAL Soft data)|deb:libopenal-data"
  "King James Version (SWORD module)|deb:sword-text-kjv"
  "World English Bible (SWORD module)|deb:sword-text-web"
  "Reina-Valera 1909 (SWORD module)|deb:sword-text-sparv")

function(upstream_version raw out)
  string(REGEX REPLACE "^[0-9]+:" "" version "${raw}")
  string(REGEX MATCH "^[0-9][0-9.]*[0-9]|^[0-9]" version "${version}")
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

# Reads one component; sets found, version and text in the caller.
function(read_component source required)
  set(found FALSE PARENT_SCOPE)
  string(REPLACE ":" ";" parts "${source}")
  list(GET parts 0 kind)
  list(GET parts 1 package)
  if(kind STREQUAL "npm")
    list(GET parts 2 licence)
    set(dir ${NPM_MODULES}/${package})
    if(NOT EXISTS ${dir}/${licence})
      message(FATAL_ERROR "notices: ${dir}/${licence} is missing")
    endif()
    file(READ ${dir}/package.json manifest)
    string(JSON version GET "${manifest}" version)
    file(READ ${dir}/${licence} text)
  else()
    set(copyright /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${copyright})
      if(required)
        message(FATAL_ERROR "notices: ${copyright} is missing (install ${package})")
      endif()
      return()
    endif()
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
      OUTPUT_VARIABLE raw RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0)
      upstream_version("${raw}" version)
    else()
      set(version "")
    endif()
    file(READ ${copyright} text)
  endif()
  set(found TRUE PARENT_SCOPE)
  set(version "${version}" PARENT_SCOPE)
  set(text "${text}" PARENT_SCOPE)
endfunction()

set(notices "")
macro(append_component entry required)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} name)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${entry}" ${from} -1 source)
  read_component("${source}" ${required})
  if(found)
    set(heading "${name}")
    if(version)
      string(APPEND heading " ${version}")
    endif()
    string(LENGTH "${heading}" width)
    string(REPEAT "=" ${width} underline)
    string(STRIP "${text}" text)
    string(APPEND notices "${heading}\n${underline}\n\n${text}\n\n\n")
  endif()
endmacro()

foreach(entry IN LISTS components)
  append_component("${entry}" TRUE)
endforeach()
set(data_heading "Data the program's tables are generated from")
string(LENGTH "${data_heading}" width)
string(REPEAT "#" ${width} underline)
string(APPEND notices "${underline}\n${data_heading}\n${underline}\n\n\n")
foreach(entry IN LISTS data_components)
  append_component("${entry}" FALSE)
endforeach()

string(STRIP "${notices}" notices)
set(notices "${notices}\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
else()
  set(old "")
endif()
if(NOT old STREQUAL notices)
  file(WRITE ${OUTPUT} "${notices}")
endif()
