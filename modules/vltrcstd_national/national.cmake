# national_plugin(<deliverable>): a national reinforcement-standard plug-in
# file from src/*.cpp of the calling folder, built on the shared rules, and
# its test program from tests/*_test.cpp (label vltrcstd), which registers
# the file and asks the manager.
include(${CMAKE_SOURCE_DIR}/modules/vltrcstd/plugin.cmake)
function(national_plugin name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  vltrcstd_plugin(${name} SOURCES ${_src})
  target_link_libraries(${name} PRIVATE vltrcstd_national)
  # Only the server entry points leave the file.
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
  if(_tests AND TARGET vltrcstd)
    vlt_test(${name}_tests LABEL vltrcstd SOURCES ${_tests}
             LIBS vltrcstd host_com host_win host_core ${CMAKE_DL_LIBS})
    target_include_directories(${name}_tests PRIVATE
      ${CMAKE_SOURCE_DIR}/modules/vltrcstd/include
      ${CMAKE_SOURCE_DIR}/modules/vltrcstd_national/include)
    add_dependencies(${name}_tests ${name})
  endif()
endfunction()
