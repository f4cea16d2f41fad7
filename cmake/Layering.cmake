# The layering the libraries declare, checked by a test: every
# `#include "<lib>/..."` in a library's own sources and public headers must
# name a header of the library itself or of one it links (directly or
# through what those link). A header-only cycle, which the linker cannot
# see, fails the test. The deliverables link and include only what the
# module graph (cmake/module_graph.txt) gives them.
#
# vlt_write_layering(<file>) writes one line per library target of the tree:
#   name|source folder|own include folders|sources|linked targets|type
# (lists separated by ';'); cmake/check_layering.py reads it.
#
# vlt_layering_tests(<file>) writes the file and adds the tests (label
# host): host.layering checks the tree, host.layering_graph shows the check
# failing on made-up graphs (cmake/tests).

function(_vlt_collect_targets dir out)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_subdirs})
    _vlt_collect_targets(${_sub} _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# The plain values of a list property: generator expressions that only
# wrap a value ($<BUILD_INTERFACE:x>, $<LINK_ONLY:x>) give the value.
function(_vlt_plain_property target property out)
  get_target_property(_values ${target} ${property})
  if(NOT _values)
    set(_values "")
  endif()
  set(_plain "")
  foreach(_value ${_values})
    string(REGEX REPLACE "^\\$<(BUILD_INTERFACE|LINK_ONLY):(.*)>$" "\\2" _value "${_value}")
    if(NOT _value MATCHES "^\\$<")
      list(APPEND _plain ${_value})
    endif()
  endforeach()
  set(${out} "${_plain}" PARENT_SCOPE)
endfunction()

function(vlt_write_layering file)
  _vlt_collect_targets(${CMAKE_SOURCE_DIR} _all)
  set(_libraries "")
  foreach(_t ${_all})
    get_target_property(_type ${_t} TYPE)
    if(_type MATCHES "^(SHARED|STATIC|MODULE|OBJECT|INTERFACE)_LIBRARY$")
      list(APPEND _libraries ${_t})
    endif()
  endforeach()
  set(_text "")
  foreach(_t ${_libraries})
    get_target_property(_dir ${_t} SOURCE_DIR)
    _vlt_plain_property(${_t} INTERFACE_INCLUDE_DIRECTORIES _includes)
    get_target_property(_type ${_t} TYPE)
    set(_sources "")
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      # A unity build's batches stand in for the files (cmake/Unity.cmake).
      get_target_property(_files ${_t} VLT_UNITY_FILES)
      if(_files)
        _vlt_plain_property(${_t} VLT_UNITY_FILES _sources)
      else()
        _vlt_plain_property(${_t} SOURCES _sources)
      endif()
      _vlt_plain_property(${_t} LINK_LIBRARIES _links)
    else()
      set(_links "")
    endif()
    _vlt_plain_property(${_t} INTERFACE_LINK_LIBRARIES _interface)
    list(APPEND _links ${_interface})
    set(_deps "")
    foreach(_l ${_links})
      if(_l IN_LIST _libraries)
        list(APPEND _deps ${_l})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES _deps)
    string(APPEND _text "${_t}|${_dir}|${_includes}|${_sources}|${_deps}|${_type}\n")
  endforeach()
  file(WRITE ${file} "${_text}")
endfunction()

function(vlt_layering_tests file)
  vlt_write_layering(${file})
  add_test(NAME host.layering
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/check_layering.py ${file}
            ${PROJECT_SOURCE_DIR}/cmake/module_graph.txt)
  add_test(NAME host.layering_graph
    COMMAND /usr/bin/python3 -m unittest discover -s ${PROJECT_SOURCE_DIR}/cmake/tests -p "*_test.py")
  set_tests_properties(host.layering host.layering_graph PROPERTIES LABELS host)
  set_tests_properties(host.layering_graph PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
endfunction()
