# Unity builds of the test programs: a program's sources are compiled in
# batches, each batch one source of the build folder that includes its
# files, so that the headers, GoogleTest's and the kit's templates and the
# inline functions of a batch are parsed and generated once instead of once
# per file. The files of a batch share one translation unit: a file-local
# helper (in an anonymous namespace, static, a macro) needs a name no other
# test file of the program uses.
#
# CMake's own UNITY_BUILD (3.25) includes the files by absolute path, which
# the compiler cache would hash (and __FILE__ would hold), so that a clone in
# another folder missed the cache; these batches include them by their path
# relative to the batch, which is the same in every checkout whose build
# folder lies in it.
#
# A source with properties of its own (compile options or definitions,
# include folders, no precompiled header) or marked
# SKIP_UNITY_BUILD_INCLUSION (with a comment saying why) is compiled alone.
# -DVLT_UNITY_BUILD=OFF compiles every source alone (while editing one test
# file, for example); VLT_UNITY_BATCH_SIZE is the largest batch.

option(VLT_UNITY_BUILD "Compile the test programs' sources in batches" ON)
# Batches of 16 take a quarter less compile time than batches of 8, and a
# quarter of what the files take alone.
# (-DVLT_UNITY_BATCH_SIZE=N for another size; not kept in the cache, so that
# a change of the default reaches every build folder.)
if(NOT DEFINED VLT_UNITY_BATCH_SIZE)
  set(VLT_UNITY_BATCH_SIZE 16)
endif()

# vlt_unity_target(<target>): the target's sources join batches (at the end
# of the configuration, vlt_unity_builds, once every source property is set).
function(vlt_unity_target target)
  set_property(GLOBAL APPEND PROPERTY VLT_UNITY_TARGETS ${target})
endfunction()

# Whether a source must be compiled alone.
function(_vlt_unity_alone source dir out)
  set(_alone FALSE)
  if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
    set(_alone TRUE)
  else()
    foreach(_p SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
               INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS GENERATED HEADER_FILE_ONLY)
      get_source_file_property(_v ${source} DIRECTORY ${dir} ${_p})
      if(_v)
        set(_alone TRUE)
      endif()
    endforeach()
  endif()
  set(${out} ${_alone} PARENT_SCOPE)
endfunction()

function(_vlt_unity_batches target)
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  get_target_property(_bin ${target} BINARY_DIR)
  set(_folder ${_bin}/unity)
  set(_batchable "")
  set(_alone "")
  foreach(_s ${_sources})
    if(_s MATCHES "^\\$<")
      list(APPEND _alone ${_s})
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH _s BASE_DIRECTORY ${_dir} NORMALIZE OUTPUT_VARIABLE _abs)
    _vlt_unity_alone(${_abs} ${_dir} _is_alone)
    if(_is_alone)
      list(APPEND _alone ${_s})
    else()
      list(APPEND _batchable ${_abs})
    endif()
  endforeach()
  list(LENGTH _batchable _count)
  if(_count LESS 2)
    return()
  endif()
  # Batches of about the same size, at most VLT_UNITY_BATCH_SIZE files, in
  # the order of the files' paths.
  list(SORT _batchable)
  math(EXPR _batches "(${_count} + ${VLT_UNITY_BATCH_SIZE} - 1) / ${VLT_UNITY_BATCH_SIZE}")
  set(_units "")
  set(_index 0)
  foreach(_b RANGE 1 ${_batches})
    math(EXPR _end "(${_count} * ${_b}) / ${_batches}")
    set(_text "// Generated (cmake/Unity.cmake): one unit of ${target}'s sources.\n")
    while(_index LESS _end)
      list(GET _batchable ${_index} _s)
      file(RELATIVE_PATH _rel ${_folder} ${_s})
      string(APPEND _text "#include \"${_rel}\"\n")
      math(EXPR _index "${_index} + 1")
    endwhile()
    set(_unit ${_folder}/${target}_${_b}.cpp)
    # Written only when it changes, so that a new configuration rebuilds
    # nothing.
    file(CONFIGURE OUTPUT ${_unit} CONTENT "${_text}" @ONLY)
    list(APPEND _units ${_unit})
  endforeach()
  # GCC warns of a class with a base in an anonymous namespace (a test of
  # TEST_F on a file-local fixture) when the class is not in the main file,
  # as for a header; in a batch every test file is included.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${_units} DIRECTORY ${_dir} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
  # The batches take the files' place among the target's sources (marking
  # the files HEADER_FILE_ONLY instead would mark them for every target of
  # the folder, and some programs share a source).
  set_property(TARGET ${target} PROPERTY SOURCES ${_alone} ${_units})
endfunction()

# vlt_unity_builds(): the batches of every target vlt_unity_target named.
function(vlt_unity_builds)
  if(NOT VLT_UNITY_BUILD)
    return()
  endif()
  get_property(_targets GLOBAL PROPERTY VLT_UNITY_TARGETS)
  foreach(_t ${_targets})
    _vlt_unity_batches(${_t})
  endforeach()
endfunction()
