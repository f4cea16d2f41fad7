# The single-segment curve: kinds and wrapping, the record (binary, DXF,
# drawings), the curve protocol and edits, grips and spline editing.
file(GLOB _vltgeometry_curve_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/curve/*_test.cpp)
vlt_module_tests(vltgeometry_curve_tests LABEL vltgeometry
  SOURCES ${_vltgeometry_curve_tests}
  LIBS vltgeometry vltbase host_db host_gi host_display host_rx host_mfc host_win host_acad host_core host_ge
       vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltgeometry_curve_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
# The kept table of the records' answers (tests/curve/recordreports.txt),
# found from the program's folder.
vlt_test_path(vltgeometry_curve_tests VLTGEOMETRY_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
