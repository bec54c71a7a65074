# Shared helpers for the program's targets: warnings, sanitizers and the
# one-library-per-folder convention.

set(QIV_WARNINGS -Wall -Wextra)

# The sanitizers of the sanitizer build and the fuzzers. gcc's "undefined" leaves out
# float-cast-overflow (a double from outside cast to an integer it does not fit), so it is
# named; no report is recoverable, so that every report ends its program and fails its
# test or fuzzing run.
set(QIV_SANITIZERS address,undefined,float-cast-overflow)
set(QIV_SANITIZER_COMPILE_OPTIONS -fsanitize=${QIV_SANITIZERS} -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
# What a test of the sanitizer build runs with, also when CTest is started by hand.
set(QIV_SANITIZER_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

function(qiv_apply_options target)
  target_compile_options(${target} PRIVATE ${QIV_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS_FOR_SLOTS_ONLY
    QT_USE_QSTRINGBUILDER QT_NO_CAST_FROM_BYTEARRAY)
  if(QIV_SANITIZE)
    target_compile_options(${target} PRIVATE ${QIV_SANITIZER_COMPILE_OPTIONS})
    target_link_options(${target} PRIVATE -fsanitize=${QIV_SANITIZERS})
  endif()
endfunction()

# qiv_add_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Every folder under src/ is one library; its headers are included as
# "folder/header.h" from src/.
function(qiv_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  qiv_apply_options(${name})
endfunction()

# qiv_set_test_environment(<test> VAR=value ...): the test's environment, with the
# sanitizers' options in the sanitizer build.
function(qiv_set_test_environment name)
  set(environment ${ARGN})
  if(QIV_SANITIZE)
    list(APPEND environment ${QIV_SANITIZER_ENVIRONMENT})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# qiv_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s] [RESOURCE_LOCK name] [NETNS])
# Tests that share one peer (the sound server, say) name it as RESOURCE_LOCK so
# that CTest runs them one at a time. NETNS runs the test in a network namespace
# of its own (QIV_NETNS_WRAPPER): every test that starts the phone remote, the
# whole window or the program does; it is skipped where none can be made.
function(qiv_add_test name)
  cmake_parse_arguments(ARG "NETNS" "TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test qiv_testsupport ${ARG_LIBS})
  qiv_apply_options(${name})
  if(ARG_NETNS)
    add_test(NAME ${name} COMMAND ${QIV_NETNS_WRAPPER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  qiv_set_test_environment(${name} QT_QPA_PLATFORM=offscreen QT_MEDIA_BACKEND=ffmpeg
    QIV_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(ARG_RESOURCE_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
  endif()
endfunction()

# qiv_add_benchmark(<name> SOURCES ... [LIBS ...])
function(qiv_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
  qiv_apply_options(${name})
endfunction()

# Fuzzing: with QIV_FUZZ=ON (clang only) every target is built with
# -fsanitize=fuzzer-no-link and the sanitizers above, and fuzz/ adds its fuzzers.
if(QIV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QIV_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link ${QIV_SANITIZER_COMPILE_OPTIONS})
  add_link_options(-fsanitize=${QIV_SANITIZERS})
endif()

# qiv_add_fuzzer(<name> SOURCES ... [LIBS ...] [CORPUS folder]): a libFuzzer target, and the
# test (label "fuzz") that runs it on its seeds in corpus/<folder> (the name without "fuzz_"
# unless given). Every target is a dependency of qiv-fuzzers.
function(qiv_add_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  # fuzz/support makes the application object of a target.
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Gui)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  if(NOT ARG_CORPUS)
    string(REGEX REPLACE "^fuzz_" "" ARG_CORPUS ${name})
  endif()
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${ARG_CORPUS})
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "${name}: no seeds in ${corpus}")
  endif()
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/fuzz/support/run-seeds.sh
    $<TARGET_FILE:${name}> ${corpus} ${PROJECT_BINARY_DIR}/fuzz/artifacts)
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
  add_dependencies(qiv-fuzzers ${name})
endfunction()
