# Precompiled headers: the headers nearly every source of a kind includes
# (the standard library, GoogleTest, the host's database headers, the module
# kit's round-trip harness) are parsed once for the whole tree instead of
# once per source. Each kind has a small object library that compiles its
# header set; the libraries and tests of that kind reuse what it made
# (target_precompile_headers REUSE_FROM), so the flags of a kind must stay
# the same for all of its targets (-fPIC for the libraries, -fPIE for the
# tests and programs). A source with flags of its own gets no
# precompiled header (SKIP_PRECOMPILE_HEADERS).
#
# The headers are named as <...>, found through the include folders: the
# generated header then reads the same in every checkout, and so does what
# is compiled from it, which keeps the compiler cache valid for a clone in
# another folder.
#
# Only with GCC and without the fuzz build (clang, sanitizers):
# -DVLT_PRECOMPILED_HEADERS=OFF turns them off.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT VLT_FUZZ)
  set(_vlt_pch_default ON)
else()
  set(_vlt_pch_default OFF)
endif()
option(VLT_PRECOMPILED_HEADERS "Precompile the headers shared by the libraries and tests" ${_vlt_pch_default})

set(_vlt_pch_std
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <cwchar> <deque> <filesystem>
  <fstream> <functional> <list> <map> <memory> <optional> <set> <sstream> <stdexcept>
  <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(_vlt_pch_db
  <core/textcodec.h> <rx/rx.h> <db/dbapserv.h> <db/dbdatabase.h> <db/dbents.h>
  <db/dbsymtb.h> <db/dbpl.h> <db/dbdict.h> <db/dwgfiler.h> <db/dxffiler.h> <gi/gidraw.h>
  <acad/commandline.h> <acad/resbuf.h> <vlt_assert/smartassert.h> <vlt_assert/status_check.h>)

# The modules': the database's, the base module's transactions and the
# module kit's fields (the kit's items, item streams, positional DXF and
# hooks), which nearly every module's source reads.
set(_vlt_pch_modules ${_vlt_pch_std} ${_vlt_pch_db} <vltbase/transactionmanager.h> <vltmodulekit/fields.h>)

# _vlt_pch_anchor(<name> <PIC|PIE> HEADERS ... [INCLUDES_OF targets...] [LIBS targets...])
# The object library that precompiles HEADERS, with the include folders of
# INCLUDES_OF (read from their properties, so that no build order follows:
# a library of the set may itself reuse the headers) and linked to LIBS.
function(_vlt_pch_anchor name code)
  cmake_parse_arguments(A "" "" "HEADERS;INCLUDES_OF;LIBS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
  if(code STREQUAL "PIE")
    # As an executable's sources are compiled.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE)
  endif()
  foreach(_t ${A_INCLUDES_OF})
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${_t},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  if(A_LIBS)
    target_link_libraries(${name} PRIVATE ${A_LIBS})
  endif()
  target_precompile_headers(${name} PRIVATE ${A_HEADERS})
endfunction()

# The object libraries of the kinds, made before the folders join the build
# (so that they stay where they are as libraries come and go).
function(vlt_precompiled_header_sets)
  if(NOT VLT_PRECOMPILED_HEADERS)
    return()
  endif()
  set(_db_includes host_db host_gi host_rx host_acad vlt_assert_30)
  _vlt_pch_anchor(vlt_pch_std PIC HEADERS ${_vlt_pch_std})
  _vlt_pch_anchor(vlt_pch_db PIC HEADERS ${_vlt_pch_std} ${_vlt_pch_db} INCLUDES_OF ${_db_includes})
  _vlt_pch_anchor(vlt_pch_programs PIE HEADERS ${_vlt_pch_std} ${_vlt_pch_db} INCLUDES_OF ${_db_includes})
  _vlt_pch_anchor(vlt_pch_modules PIC
    HEADERS ${_vlt_pch_modules}
    INCLUDES_OF vltbase vltmodulekit ${_db_includes})

  set(_gtest <gtest/gtest.h> <gmock/gmock.h> ${_vlt_pch_std})
  set(_db ${_vlt_pch_db} <db/binarydwgfiler.h> <db/memorydxffiler.h> <db/drawingfile.h>
          <db/testing/drawings.h> <display/display.h> <vlt_assert/recorder.h> <core/settings.h>)
  set(_gtest_libs GTest::gtest GTest::gmock Threads::Threads)
  set(_db_libs host_db host_db_testing host_display host_gi host_rx host_acad host_core
               vlt_assert_30 vlt_assert_recorder)
  _vlt_pch_anchor(vlt_pch_tests PIE HEADERS ${_gtest} LIBS ${_gtest_libs})
  _vlt_pch_anchor(vlt_pch_db_tests PIE HEADERS ${_gtest} ${_db} LIBS ${_gtest_libs} ${_db_libs})
  _vlt_pch_anchor(vlt_pch_module_tests PIE
    HEADERS ${_gtest} ${_db} <vltmodulekit/testing/roundtrip.h>
    LIBS ${_gtest_libs} ${_db_libs} vltmodulekit_testing)
  foreach(_t vlt_pch_tests vlt_pch_db_tests vlt_pch_module_tests)
    target_compile_options(${_t} PRIVATE ${VLT_SANITIZE_TEST_OPTIONS})
  endforeach()
endfunction()

# vlt_library_pch(<target> <deps...>)
# A library of the tree reuses the precompiled headers of its kind: with
# the database headers if it is the database library or links it, with the
# base module's too if it links the base module.
function(vlt_library_pch target)
  if(NOT VLT_PRECOMPILED_HEADERS)
    return()
  endif()
  if("vltbase" IN_LIST ARGN)
    target_precompile_headers(${target} REUSE_FROM vlt_pch_modules)
  elseif(target STREQUAL "host_db" OR "host_db" IN_LIST ARGN)
    target_precompile_headers(${target} REUSE_FROM vlt_pch_db)
  else()
    target_precompile_headers(${target} REUSE_FROM vlt_pch_std)
  endif()
endfunction()

# vlt_module_pch(<module> <header>...)
# A large module precompiles a set of its own instead of reusing the
# modules': that set and the headers most of its sources read (its own
# classes' and those of the modules it stands on), which its sources would
# otherwise each parse again (vlt_object_module's PRECOMPILE). The headers
# are named as <...>, found through the module's include folders.
function(vlt_module_pch target)
  if(NOT VLT_PRECOMPILED_HEADERS)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${_vlt_pch_modules} ${ARGN})
endfunction()

# vlt_test_pch(<target> <libs...>)
# A test program reuses the precompiled headers of its kind: GoogleTest and the standard library; the host's
# database and display headers if it links the database library; the
# round-trip harness too for a module's tests.
function(vlt_test_pch target)
  if(NOT VLT_PRECOMPILED_HEADERS)
    return()
  endif()
  if("vltmodulekit_testing" IN_LIST ARGN)
    target_precompile_headers(${target} REUSE_FROM vlt_pch_module_tests)
  elseif("host_db" IN_LIST ARGN)
    target_precompile_headers(${target} REUSE_FROM vlt_pch_db_tests)
  else()
    target_precompile_headers(${target} REUSE_FROM vlt_pch_tests)
  endif()
endfunction()

# vlt_programs_pch()
# Once every folder is in: the other programs of the tree that link the
# database library (vltdbx, the sample helpers, the tests' helper programs)
# reuse the database headers compiled as for a program, unless they have
# compile options of their own (beyond the tree's warnings). Needs
# cmake/Layering.cmake (the walk over the tree's targets).
function(vlt_programs_pch)
  if(NOT VLT_PRECOMPILED_HEADERS)
    return()
  endif()
  _vlt_collect_targets(${PROJECT_SOURCE_DIR} _targets)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    get_target_property(_reuse ${_t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(_options ${_t} COMPILE_OPTIONS)
    get_target_property(_libs ${_t} LINK_LIBRARIES)
    if(_options)
      list(REMOVE_ITEM _options -Wall -Wextra)
    endif()
    if(_type STREQUAL "EXECUTABLE" AND NOT _reuse AND NOT _options AND "host_db" IN_LIST _libs)
      target_precompile_headers(${_t} REUSE_FROM vlt_pch_programs)
    endif()
  endforeach()
endfunction()
