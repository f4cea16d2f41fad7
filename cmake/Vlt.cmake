# Helpers shared by every library, module and test of the tree.

include(${CMAKE_CURRENT_LIST_DIR}/Precompiled.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)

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
  vlt_unity_target(${name} KEEP_ORDER)
endfunction()

# vlt_module(<name> SOURCES ... [DEPS ...] [PRECOMPILE <header>...])
# An object module: a shared object named <name>.so in the module folder, so
# that the dynamic linker finds "<name>.dbx" by the module search rule.
# PRECOMPILE: a precompiled header set of its own (vlt_module_pch).
function(vlt_module name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRECOMPILE" ${ARGN})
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
  if(A_PRECOMPILE)
    vlt_module_pch(${name} ${A_PRECOMPILE})
  else()
    vlt_library_pch(${name} ${A_DEPS})
  endif()
  vlt_unity_target(${name} KEEP_ORDER)
endfunction()

# _vlt_label_builds(<label> <target>...)
# tests_<label> builds the targets (made at the label's first test).
function(_vlt_label_builds label)
  if(NOT TARGET tests_${label})
    add_custom_target(tests_${label})
    set_property(GLOBAL APPEND PROPERTY VLT_TEST_LABELS ${label})
  endif()
  add_dependencies(tests_${label} ${ARGN})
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
  _vlt_label_builds(${A_LABEL} ${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_options(${name} PRIVATE ${VLT_SANITIZE_TEST_OPTIONS})
  vlt_test_pch(${name} ${A_LIBS})
  vlt_unity_target(${name})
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

# vlt_object_module(<name>
#     [SOURCES ...] DEPS ... [FRAMEWORK] [PRECOMPILE <header>...]
#     CLASSES "<class> <parent> <DXF name> <application> <proxy flags> [<version>.<maintenance>]" ...
#     [DEMAND_LOAD <application>] [LOADS <module>...] [KEEPS_CLASSES]
#     [SAMPLE <source>... [SAMPLE_LIBS ...] [SAMPLE_AFTER <helper>...] [SAMPLE_ARGS ...]
#      [SAMPLE_APPS <application>...] [SAMPLE_CLASSES <DXF name>...] [SAMPLE_DRAWS <type>[:<text>]...]
#      [NO_SAMPLE_PICTURES] [SAMPLE_CHECKS <file>]])
# An object module on the module kit, with what every module has besides
# its own tests (label <name>):
# - the module: vlt_module of SOURCES (every .cpp under src/ unless given),
#   linking DEPS (the deliverables of its line in cmake/module_graph.txt and
#   the host libraries it uses), the kit compiled in (and the application
#   framework, FRAMEWORK), src/ its private include folder; PRECOMPILE, a
#   large module's own precompiled header set (vlt_module_pch);
# - <name>.module: the module through the host's dynamic linker alone
#   (vltmodulekit_moduletest): CLASSES, its class table in order (a class
#   without a DXF name has "-" for it and its application; the version is
#   31.7 unless given), load, a second initialisation, unload and load again;
#   with DEMAND_LOAD, the demand-load record the kit's entry writes for that
#   application; with FRAMEWORK, the record "VLT_OE_LOADER_191" the
#   framework writes at load;
#   with LOADS, the modules it loads itself, once (MODULE=COUNT: COUNT times
#   in all while it stands loaded, a module loaded with it loading the same
#   one too), and unloads with it;
#   with KEEPS_CLASSES, its classes stay registered after unload;
#   tools.vltdbx_modules_<name>: vltdbx lists the same classes (and versions);
# - with SAMPLE: the demo's helper <name>_sample of those sources (on
#   vltmodulekit_sample, linking the module and SAMPLE_LIBS) and
#   <name>.sample_drawing (tools/vltdbx/tests/sample_drawing.sh): the
#   helpers of SAMPLE_AFTER, then the module's own (with SAMPLE_ARGS), run on
#   the host's sample drawing; the module loaded for SAMPLE_APPS (the
#   applications of CLASSES unless given), no proxies; the objects of
#   SAMPLE_CLASSES listed the same from the drawing, its DXF and the DXF read
#   back; ezdxf audits the DXF clean and draws SAMPLE_DRAWS; the pictures
#   from the proxy graphics of the drawing and its DXF the same (unless
#   NO_SAMPLE_PICTURES); then SAMPLE_CHECKS (tests/sample_drawing.sh when
#   there), the module's own lines.
function(vlt_object_module name)
  cmake_parse_arguments(A "FRAMEWORK;KEEPS_CLASSES;NO_CLASSES;NO_SAMPLE_PICTURES" "DEMAND_LOAD;SAMPLE_CHECKS"
    "SOURCES;DEPS;PRECOMPILE;CLASSES;LOADS;SAMPLE;SAMPLE_LIBS;SAMPLE_AFTER;SAMPLE_ARGS;SAMPLE_APPS;SAMPLE_CLASSES;SAMPLE_DRAWS"
    ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB_RECURSE A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  endif()
  if(NOT A_CLASSES AND NOT A_NO_CLASSES)
    message(FATAL_ERROR "vlt_object_module(${name}): no CLASSES (NO_CLASSES for a module that registers none)")
  endif()
  if(A_CLASSES AND A_NO_CLASSES)
    message(FATAL_ERROR "vlt_object_module(${name}): CLASSES and NO_CLASSES")
  endif()
  vlt_module(${name} SOURCES ${A_SOURCES} DEPS ${A_DEPS} PRECOMPILE ${A_PRECOMPILE})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  endif()
  # The kit (and the framework) compiled in; their symbols stay hidden.
  target_link_libraries(${name} PRIVATE vltmodulekit)
  if(A_FRAMEWORK)
    target_link_libraries(${name} PRIVATE vltdbxframework)
  endif()

  set(_environment "VLT_MODULE_PATH=${VLT_MODULE_DIR};VLT_LANG=en")
  set(_args --module ${name})
  set(_listing "")
  set(_apps "")
  foreach(_row IN LISTS A_CLASSES)
    string(REGEX REPLACE "[ \t]+" ";" _fields "${_row}")
    list(LENGTH _fields _count)
    if(_count LESS 5 OR _count GREATER 6)
      message(FATAL_ERROR "vlt_object_module(${name}): \"${_row}\" is no \"<class> <parent> <DXF name> <application> <proxy flags> [<version>.<maintenance>]\"")
    endif()
    list(GET _fields 3 _app)
    list(GET _fields 4 _flags)
    math(EXPR _flags "${_flags}" OUTPUT_FORMAT DECIMAL)
    list(SUBLIST _fields 0 4 _names)
    list(APPEND _args --class "${_row}")
    string(REPLACE ";" " +" _line "${name};${_names}")
    if(NOT _app STREQUAL "-")
      list(APPEND _apps ${_app})
      set(_version 31.7)
      if(_count EQUAL 6)
        list(GET _fields 5 _version)
      endif()
      string(APPEND _line " +${_flags} +${_version}")
    endif()
    list(APPEND _listing "${_line}")
  endforeach()
  list(REMOVE_DUPLICATES _apps)
  if(A_NO_CLASSES)
    # vltdbx lists the module with no class: dashes in every column.
    list(APPEND _args --no-classes)
    set(_listing "${name} +- +- +- +- +- +-")
  endif()
  if(A_DEMAND_LOAD)
    list(APPEND _args --demand-load ${A_DEMAND_LOAD})
  endif()
  if(A_FRAMEWORK)
    list(APPEND _args --framework-record VLT_OE_LOADER_191)
  endif()
  if(A_KEEPS_CLASSES)
    list(APPEND _args --keeps-classes)
  endif()
  foreach(_loaded IN LISTS A_LOADS)
    list(APPEND _args --loads ${_loaded})
  endforeach()
  add_test(NAME ${name}.module COMMAND vltmodulekit_moduletest ${_args})
  set_tests_properties(${name}.module PROPERTIES LABELS ${name}
    ENVIRONMENT "VLT_HOME=${VLT_TEST_HOME}/${name}_module;${_environment}")
  string(REPLACE ";" ".*" _listing "${_listing}")
  add_test(NAME tools.vltdbx_modules_${name} COMMAND vltdbx modules ${name}.dbx)
  set_tests_properties(tools.vltdbx_modules_${name} PROPERTIES LABELS "tools;${name}"
    ENVIRONMENT "VLT_HOME=${VLT_TEST_HOME}/vltdbx_${name};${_environment}"
    PASS_REGULAR_EXPRESSION "${_listing}")
  list(TRANSFORM A_LOADS REPLACE "=.*$" "" OUTPUT_VARIABLE _loaded_targets)
  _vlt_label_builds(${name} vltmodulekit_moduletest ${name} ${_loaded_targets})

  if(NOT A_SAMPLE)
    return()
  endif()
  add_executable(${name}_sample ${A_SAMPLE})
  target_link_libraries(${name}_sample PRIVATE vltmodulekit_sample ${name} ${A_SAMPLE_LIBS})
  add_dependencies(${name}_sample ${name} ${A_SAMPLE_AFTER})
  set(_command bash ${PROJECT_SOURCE_DIR}/tools/vltdbx/tests/sample_drawing.sh --vltdbx $<TARGET_FILE:vltdbx>)
  foreach(_helper IN LISTS A_SAMPLE_AFTER ITEMS ${name}_sample)
    list(APPEND _command --helper $<TARGET_FILE:${_helper}>)
  endforeach()
  foreach(_arg IN LISTS A_SAMPLE_ARGS)
    list(APPEND _command --helper-arg ${_arg})
  endforeach()
  if(NOT A_SAMPLE_APPS)
    set(A_SAMPLE_APPS ${_apps})
  endif()
  foreach(_app IN LISTS A_SAMPLE_APPS)
    list(APPEND _command --app ${_app})
  endforeach()
  foreach(_class IN LISTS A_SAMPLE_CLASSES)
    list(APPEND _command --class ${_class})
  endforeach()
  foreach(_draw IN LISTS A_SAMPLE_DRAWS)
    list(APPEND _command --draws ${_draw})
  endforeach()
  if(A_NO_SAMPLE_PICTURES)
    list(APPEND _command --no-pictures)
  endif()
  if(NOT A_SAMPLE_CHECKS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/sample_drawing.sh)
    set(A_SAMPLE_CHECKS ${CMAKE_CURRENT_SOURCE_DIR}/tests/sample_drawing.sh)
  endif()
  if(A_SAMPLE_CHECKS)
    list(APPEND _command --checks ${A_SAMPLE_CHECKS})
  endif()
  add_test(NAME ${name}.sample_drawing COMMAND ${_command} ${CMAKE_CURRENT_BINARY_DIR}/sample_drawing)
  set_tests_properties(${name}.sample_drawing PROPERTIES LABELS ${name}
    ENVIRONMENT "VLT_HOME=${VLT_TEST_HOME}/${name}_sample;${_environment}")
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
