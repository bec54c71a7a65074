# Copies the fonts and icons the program embeds out of the npm packages.
#   cmake -DNPM_DIR=... -DBUNDLE_DIR=... -DICON_TABLE=... -P bundle.cmake
set(modules ${NPM_DIR}/node_modules)

set(fonts
  "Geist.ttf|geist/dist/fonts/geist-sans/Geist-Regular.ttf"
  "Geist-Medium.ttf|geist/dist/fonts/geist-sans/Geist-Medium.ttf"
  "Geist-SemiBold.ttf|geist/dist/fonts/geist-sans/Geist-SemiBold.ttf"
  "Geist-Bold.ttf|geist/dist/fonts/geist-sans/Geist-Bold.ttf"
  "GeistMono.ttf|geist/dist/fonts/geist-mono/GeistMono-Regular.ttf"
  "GeistMono-Medium.ttf|geist/dist/fonts/geist-mono/GeistMono-Medium.ttf"
  "GeistMono-Bold.ttf|geist/dist/fonts/geist-mono/GeistMono-Bold.ttf")
foreach(entry IN LISTS fonts)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  configure_file(${modules}/${source} ${BUNDLE_DIR}/fonts/${name} COPYONLY)
endforeach()
configure_file(${modules}/geist/LICENSE.txt ${BUNDLE_DIR}/licenses/geist.txt COPYONLY)
configure_file(${modules}/lucide-static/LICENSE ${BUNDLE_DIR}/licenses/lucide-static.txt COPYONLY)

file(STRINGS ${ICON_TABLE} lines REGEX "^[^#]")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" cols "${line}")
  list(GET cols 0 name)
  list(GET cols 1 source)
  list(LENGTH cols count)
  file(READ ${modules}/lucide-static/icons/${source}.svg svg)
  # Drop the package's licence comment: the notices are bundled once.
  string(REGEX REPLACE "<!--[^>]*-->[\r\n]*" "" svg "${svg}")
  if(count GREATER 2)
    list(GET cols 2 flag)
    if(flag STREQUAL "fill")
      string(REPLACE "fill=\"none\"" "fill=\"currentColor\"" svg "${svg}")
    endif()
  endif()
  set(out ${BUNDLE_DIR}/icons/${name}.svg)
  if(EXISTS ${out})
    file(READ ${out} old)
  else()
    set(old "")
  endif()
  if(NOT old STREQUAL svg)
    file(WRITE ${out} "${svg}")
  endif()
endforeach()
file(TOUCH ${BUNDLE_DIR}/bundle.stamp)
