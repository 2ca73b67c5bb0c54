# The headers that nearly every file needs, compiled once.
set(common_headers
  <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
  <span> <string> <unordered_map> <vector>
  <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <nlohmann/json_fwd.hpp>)

# glob_sources(VARIABLE FOLDER [EXCEPT SUBFOLDER]): the sources in and below a folder.
function(glob_sources variable folder)
  cmake_parse_arguments(arg "" "EXCEPT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${folder}/${arg_EXCEPT}/")
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_floor(FOLDER [EXCEPT SUBFOLDER] ON FLOOR...): one library, named after its folder, and the floors
# that it may use.
function(add_floor folder)
  cmake_parse_arguments(arg "" "EXCEPT" "ON" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  glob_sources(sources ${folder} EXCEPT ${arg_EXCEPT})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_ON})
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
  if(name STREQUAL engine)
    target_precompile_headers(${name} PRIVATE ${common_headers})
  else()
    target_precompile_headers(${name} REUSE_FROM engine)
  endif()
endfunction()

# add_test_program(FOLDER ON LIBRARY...): the tests in a folder, as the program FOLDER_tests.
function(add_test_program folder)
  cmake_parse_arguments(arg "" "" "ON" ${ARGN})
  glob_sources(sources ${folder})
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE test_support ${arg_ON} GTest::gmock_main)
  target_precompile_headers(${folder}_tests REUSE_FROM test_support)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 900)
endfunction()

# add_program(NAME SOURCES FILE... ON LIBRARY...): a program that `./play --build-only` leaves in build/bin.
add_custom_target(programs)
function(add_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;ON" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_ON})
  add_dependencies(programs ${name})
endfunction()

# add_script_tests(PATTERN [BEFORE WORD...] [AFTER WORD...]): a test for each matching file in or below the
# pattern's folder, which bash runs from the project's folder with those words around the file's name.
function(add_script_tests pattern)
  cmake_parse_arguments(arg "" "" "BEFORE;AFTER" ${ARGN})
  file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${pattern})
  foreach(script IN LISTS scripts)
    add_test(NAME ${script} COMMAND bash ${arg_BEFORE} ${script} ${arg_AFTER}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # They are the longest tests, so they start first.
    set_tests_properties(${script} PROPERTIES TIMEOUT 1800 COST 100)
  endforeach()
endfunction()
