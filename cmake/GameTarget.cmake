include(cmake/IncludeRights.cmake)

# Shared warning settings for every target of ours.
function(game_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(GAME_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# An executable of ours that may include any header (tests, benchmarks, fuzz targets, tools).
function(game_target_options target)
  game_warnings(${target})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
endfunction()

# A library of ours, with the include rights of its place in cmake/LibraryOrder.txt:
# game_library(name SOURCES ... DEPS ...)
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  game_warnings(${name})
  game_include_rights(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # The game's libraries are listed once, so the boot, benchmarks and fuzz targets link them all.
  if(name MATCHES "^game_")
    set_property(GLOBAL APPEND PROPERTY GAME_LIBRARIES ${name})
  endif()
endfunction()

# A GoogleTest binary registered with ctest: game_test(name SOURCES ... DEPS ...)
# Test code: g++ 12 reports array-bounds, maybe-uninitialized and restrict errors inside the
# standard library's string and variant code once a test body inlines it (a known false alarm
# that depends on inlining, so it comes and goes with the precompiled headers and the build type).
# In test code they stay warnings; the game's own code keeps them as errors.
function(game_test_options target)
  game_target_options(${target})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=array-bounds -Wno-error=maybe-uninitialized
                                             -Wno-error=restrict -Wno-error=stringop-overflow)
  endif()
endfunction()

function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  game_test_options(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(GAME_PCH)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <functional> <map> <memory> <string>
                              <vector>)
  endif()
  target_compile_definitions(${name} PRIVATE GAME_CONTENT_DIR="${GAME_CONTENT_DIR}")
  # Binaries that draw through the GL driver (named *_gl): the leak checker's stop-the-world scan
  # crashes at exit on the driver's dynamic thread-local storage, whatever the test did, so these
  # turn it off. Every path they exercise also runs, leak-checked, in the headless binaries.
  if(name MATCHES "_gl$")
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/NoLeakCheckAtExit.cpp")
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen;LP_NUM_THREADS=2;SDL_AUDIODRIVER=dummy")
endfunction()

# A Google Benchmark binary: game_bench(name SOURCES ... DEPS ...)
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  game_target_options(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE GAME_CONTENT_DIR="${GAME_CONTENT_DIR}")
endfunction()

# A libFuzzer target: game_fuzz(name SOURCES ... DEPS ...)
function(game_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  game_target_options(${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE GAME_CONTENT_DIR="${GAME_CONTENT_DIR}")
endfunction()
