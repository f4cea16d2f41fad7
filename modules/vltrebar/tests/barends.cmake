# The bar ends: the front and back views of a bar's polyline, the bar ends
# and their pair, the length texts and bar utilities.
file(GLOB _vltrebar_barend_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/barends/*_test.cpp)
vlt_module_tests(vltrebar_barend_tests LABEL vltrebar
  SOURCES ${_vltrebar_barend_tests}
  LIBS vltrebar vltbase host_db host_display host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder)
target_include_directories(vltrebar_barend_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../src)
