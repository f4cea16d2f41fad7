# The segmented curve: its list and editing, curve protocol, drawing and
# entity behaviour, grips, derived curves and record; curve approximation,
# the segmentizer and the geometry utilities that build on it.
file(GLOB _vltgeometry_segmented_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/segmented/*.cpp)
vlt_module_tests(vltgeometry_segmented_tests LABEL vltgeometry
  SOURCES ${_vltgeometry_segmented_tests}
  LIBS vltgeometry vltbase host_db host_gi host_display host_rx host_mfc host_win host_acad host_core host_ge
       vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltgeometry_segmented_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
