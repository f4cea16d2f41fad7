# Helpers shared by every library, module and test of the tree.

include(${CMAKE_CURRENT_LIST_DIR}/Precompiled.cmake)

# vlt_host_library(<name> SOURCES ... [DEPS ...])
# A shared library of the stand-in host; its headers live in include/.
function(vlt_host_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
  vlt_library_pch(${name} ${A_DEPS})
endfunction()

# vlt_module(<name> SOURCES ... [DEPS ...])
# An object module: a shared object named <name>.so in the module folder, so
# that the dynamic linker finds "<name>.dbx" by the module search rule.
function(vlt_module name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${VLT_MODULE_DIR})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
  vlt_library_pch(${name} ${A_DEPS})
endfunction()

# vlt_test(<name> LABEL <label> SOURCES ... [LIBS ...])
# A GoogleTest executable registered with CTest under the library's label.
# Each test runs with its own host home folder (registry file, settings), so
# tests never touch the user's configuration nor each other's. The target
# tests_<label> builds every test program of the label (and so what they
# link) and the programs the label's other tests run (vlt_label_targets).
function(vlt_test name)
  cmake_parse_arguments(A "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(NOT TARGET tests_${A_LABEL})
    add_custom_target(tests_${A_LABEL})
    set_property(GLOBAL APPEND PROPERTY VLT_TEST_LABELS ${A_LABEL})
  endif()
  add_dependencies(tests_${A_LABEL} ${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  vlt_test_pch(${name} ${A_LIBS})
  add_test(NAME ${A_LABEL}.${name} COMMAND ${name})
  set_tests_properties(${A_LABEL}.${name} PROPERTIES
    LABELS ${A_LABEL}
    ENVIRONMENT "VLT_HOME=${VLT_TEST_HOME}/${name};VLT_MODULE_PATH=${VLT_MODULE_DIR};VLT_LANG=en"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# vlt_test_path(<name> <macro> <path>)
# Gives the test program's sources <macro>: the path of a file or folder of
# the build or source tree (generator expressions allowed) as a const char*,
# found at run time from the program's folder by vlt::testing::programRelative
# (#include "vlt_testpath.h"). The compile line holds only the path relative
# to that folder, so that a checkout in another folder compiles the same
# objects and finds them in the compiler cache.
function(vlt_test_path name macro path)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/testpath)
  target_compile_definitions(${name} PRIVATE
    "${macro}=vlt::testing::programRelative(\"$<PATH:RELATIVE_PATH,${path},$<TARGET_FILE_DIR:${name}>>\")")
endfunction()

# vlt_module_tests(<name> LABEL <label> SOURCES ... [LIBS ...])
# A module's tests with the object-module kit's round-trip harness
# (vltmodulekit/testing/roundtrip.h) linked in; otherwise as vlt_test.
function(vlt_module_tests name)
  cmake_parse_arguments(A "" "LABEL" "SOURCES;LIBS" ${ARGN})
  vlt_test(${name} LABEL ${A_LABEL} SOURCES ${A_SOURCES} LIBS ${A_LIBS} vltmodulekit_testing)
endfunction()

# vlt_stand_in_module(<name> <folder> [OUTPUT <file stem>])
# A plain module in <folder> that only unlocks itself and prints
# "unload <name>" on the command line when it is unloaded: the stand-in of a
# module that a module under test loads as a dependency. OUTPUT names the
# file (<stem>.so) where the target's name cannot be the module's.
function(vlt_stand_in_module name folder)
  cmake_parse_arguments(A "" "OUTPUT" "" ${ARGN})
  if(NOT A_OUTPUT)
    set(A_OUTPUT ${name})
  endif()
  add_library(${name} SHARED ${PROJECT_SOURCE_DIR}/modules/vltmodulekit/testing/standin/standinmodule.cpp)
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${A_OUTPUT} LIBRARY_OUTPUT_DIRECTORY ${folder}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_definitions(${name} PRIVATE VLT_DEP_NAME=L"${A_OUTPUT}")
  target_link_libraries(${name} PRIVATE host_rx host_acad)
endfunction()

# vlt_label_targets()
# Once every folder is in: each tests_<label> also builds vltdbx and the
# sample helpers the label's command-line and sample-drawing tests run (the
# base module's and the label's own), so that `ctest -L <label>` finds them.
function(vlt_label_targets)
  get_property(_labels GLOBAL PROPERTY VLT_TEST_LABELS)
  foreach(_label ${_labels})
    foreach(_program vltdbx vltbase_sample ${_label}_sample)
      if(TARGET ${_program})
        add_dependencies(tests_${_label} ${_program})
      endif()
    endforeach()
  endforeach()
endfunction()
