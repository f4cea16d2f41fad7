# Unity builds of the libraries, modules and test programs: a target's
# sources are compiled in batches, each batch one source of the build folder
# that includes its files, so that the headers, the kit's and GoogleTest's
# templates and the inline functions of a batch are parsed and generated
# once instead of once per file. The files of a batch share one translation
# unit: a file-local name (in an anonymous namespace, static, a macro, a
# `using` at file scope) needs a name no other file of the target uses.
#
# CMake's own UNITY_BUILD (3.25) includes the files by absolute path, which
# the compiler cache would hash (and __FILE__ would hold), so that a clone in
# another folder missed the cache; these batches include them by their path
# relative to the batch, which is the same in every checkout whose build
# folder lies in it.
#
# A source with properties of its own (compile options or definitions,
# include folders, no precompiled header) or marked
# SKIP_UNITY_BUILD_INCLUSION (with a comment saying why) is compiled alone;
# a target whose VLT_NO_UNITY_BUILD property is set (with a comment saying
# why) compiles every source alone. -DVLT_UNITY_BUILD=OFF compiles every
# source alone (while editing one file, for example); VLT_UNITY_BATCH_SIZE
# and VLT_UNITY_LIBRARY_BATCH_SIZE are the largest batches.
#
# A library's batches keep the order of its sources, and so the order in
# which their variables are initialised when it is loaded; a test program's
# files are batched in the order of their paths.

option(VLT_UNITY_BUILD "Compile the sources of the libraries, modules and test programs in batches" ON)
# Batches of 16 take a quarter less compile time than batches of 8, and a
# quarter of what the files take alone, for the test programs (batches of 32
# measured no better: 8 % less to 6 % more for three programs of two
# batches). A library's
# sources (without the cache, 6 cores): host_db's 123 files 242 CPU-s
# alone, 124 in batches of 8, 91 of 16, 81 of 32; vltstructelem's sources
# 263, 144, 115, 97 (eight of its files alone). The libraries take batches of 32: a full build
# compiles many targets side by side, so that the fewer, larger units of a
# library cost no parallelism even on two cores.
# (-DVLT_UNITY_BATCH_SIZE=N, -DVLT_UNITY_LIBRARY_BATCH_SIZE=N for other
# sizes; not kept in the cache, so that a change of the default reaches
# every build folder.)
if(NOT DEFINED VLT_UNITY_BATCH_SIZE)
  set(VLT_UNITY_BATCH_SIZE 16)
endif()
if(NOT DEFINED VLT_UNITY_LIBRARY_BATCH_SIZE)
  set(VLT_UNITY_LIBRARY_BATCH_SIZE 32)
endif()

# vlt_unity_target(<target> [KEEP_ORDER]): the target's sources join
# batches (at the end of the configuration, vlt_unity_builds, once every
# source property is set); KEEP_ORDER, for a library, batches them in the
# order the target lists them instead of the order of their paths, in
# batches of up to VLT_UNITY_LIBRARY_BATCH_SIZE.
function(vlt_unity_target target)
  cmake_parse_arguments(A "KEEP_ORDER" "" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VLT_UNITY_TARGETS ${target})
  if(A_KEEP_ORDER)
    set_property(TARGET ${target} PROPERTY _VLT_UNITY_KEEP_ORDER ON)
  endif()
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
  get_target_property(_off ${target} VLT_NO_UNITY_BUILD)
  if(_off)
    return()
  endif()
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
  # Batches of about the same size, at most VLT_UNITY_BATCH_SIZE files in
  # the order of the files' paths or, for a library, at most
  # VLT_UNITY_LIBRARY_BATCH_SIZE in the order of its list.
  get_target_property(_keep_order ${target} _VLT_UNITY_KEEP_ORDER)
  set(_size ${VLT_UNITY_LIBRARY_BATCH_SIZE})
  if(NOT _keep_order)
    list(SORT _batchable)
    set(_size ${VLT_UNITY_BATCH_SIZE})
  endif()
  math(EXPR _batches "(${_count} + ${_size} - 1) / ${_size}")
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
  # TEST_F on a file-local fixture, a file-local record of a module) when
  # the class is not in the main file, as for a header; in a batch every
  # file is included.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${_units} DIRECTORY ${_dir} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
  # The batches take the files' place among the target's sources (marking
  # the files HEADER_FILE_ONLY instead would mark them for every target of
  # the folder, and some programs share a source).
  # The files themselves stay known (cmake/Layering.cmake checks what they
  # include).
  set_property(TARGET ${target} PROPERTY VLT_UNITY_FILES ${_sources})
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
