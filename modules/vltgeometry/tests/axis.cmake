# The stationed axis: stations, cross sections, work planes, pieces, its
# drawing and its record.
file(GLOB _vltgeometry_axis_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/axis/*_test.cpp)
vlt_module_tests(vltgeometry_axis_tests LABEL vltgeometry
  SOURCES ${_vltgeometry_axis_tests}
  LIBS vltgeometry vltbase host_db host_gi host_display host_rx host_mfc host_win host_acad host_core host_ge
       vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltgeometry_axis_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
