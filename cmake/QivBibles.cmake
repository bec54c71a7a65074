# The public-domain translations the program ships with, converted at build
# time from the Debian SWORD modules (tools/debian-packages.txt) into the
# folder "Bible" beside the program, with a "translations.json" manifest.
# Converted once; an unchanged rebuild does not convert again. Without the
# converter or a module the build goes on and says so at configure time: the
# program then has the translations that could be converted, or only its
# built-in verses.

# Translation id -> SWORD module; the converter knows the same table.
set(QIV_BIBLE_MODULES kjv=engKJV2006eb web=engWEB2015eb rv1909=spaRV1909eb)

# The folder holding a SWORD module's .conf, or empty.
function(qiv_find_sword_module module out)
  set(roots)
  if(DEFINED ENV{SWORD_PATH})
    list(APPEND roots $ENV{SWORD_PATH})
  endif()
  if(DEFINED ENV{HOME})
    list(APPEND roots $ENV{HOME}/.sword)
  endif()
  list(APPEND roots /usr/share/sword /usr/local/share/sword)
  string(TOLOWER ${module} lower)
  foreach(root IN LISTS roots)
    foreach(name ${module} ${lower})
      if(EXISTS ${root}/mods.d/${name}.conf)
        set(${out} ${root}/mods.d/${name}.conf PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# qiv_add_bible_folder(<program target>): converts every available module
# into <program's folder>/Bible. Sets QIV_PROGRAM_BIBLE_DIR and
# QIV_PROGRAM_BIBLE_IDS (the ids converted) for the tests.
function(qiv_add_bible_folder program)
  get_target_property(program_dir ${program} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT program_dir)
    set(program_dir ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(bible_dir ${program_dir}/Bible)
  set(converter ${PROJECT_SOURCE_DIR}/tools/sword-to-translation.py)

  find_package(Python3 COMPONENTS Interpreter)
  find_program(QIV_MOD2IMP mod2imp)
  set(ids)
  set(outputs)
  if(NOT Python3_Interpreter_FOUND)
    message(WARNING "No Python 3 interpreter: the Bible translations are not converted "
                    "and the program has only its built-in verses.")
  elseif(NOT QIV_MOD2IMP)
    message(WARNING "mod2imp (package libsword-utils) not found: the Bible translations are "
                    "not converted and the program has only its built-in verses.")
  else()
    foreach(pair IN LISTS QIV_BIBLE_MODULES)
      string(REPLACE "=" ";" pair ${pair})
      list(GET pair 0 id)
      list(GET pair 1 module)
      qiv_find_sword_module(${module} conf)
      if(NOT conf)
        message(WARNING "SWORD module ${module} is not installed (see tools/debian-packages.txt): "
                        "the program is built without the translation \"${id}\".")
        continue()
      endif()
      add_custom_command(OUTPUT ${bible_dir}/${id}.json
        COMMAND Python3::Interpreter ${converter} ${id} ${bible_dir}/${id}.json
        DEPENDS ${converter} ${conf}
        COMMENT "Converting the Bible translation ${id} (${module})"
        VERBATIM)
      list(APPEND ids ${id})
      list(APPEND outputs ${bible_dir}/${id}.json)
    endforeach()
  endif()

  if(ids)
    add_custom_command(OUTPUT ${bible_dir}/translations.json
      COMMAND Python3::Interpreter ${converter} --manifest ${bible_dir}/translations.json ${ids}
      DEPENDS ${converter}
      COMMENT "Writing the Bible manifest translations.json"
      VERBATIM)
    list(APPEND outputs ${bible_dir}/translations.json)
    add_custom_target(qiv_bible_folder ALL DEPENDS ${outputs})
    add_dependencies(${program} qiv_bible_folder)
    list(JOIN ids ", " shown)
    message(STATUS "Bible translations beside the program: ${shown}")
  endif()
  set(QIV_PROGRAM_DIR ${program_dir} CACHE INTERNAL "Folder of the program")
  set(QIV_PROGRAM_BIBLE_DIR ${bible_dir} CACHE INTERNAL "The program's own Bible folder")
  set(QIV_PROGRAM_BIBLE_IDS "${ids}" CACHE INTERNAL "Translations converted into it")
endfunction()
