# Detail frames and their layings: records, frame sets, name and overlap
# tests, editing, lengths and labels, drawing.
file(GLOB _vltrebar_frame_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/detailframes/*_test.cpp)
vlt_module_tests(vltrebar_detailframe_tests LABEL vltrebar
  SOURCES ${_vltrebar_frame_tests}
  LIBS vltrebar vltmodulekit vltbase host_db host_display host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder)
target_include_directories(vltrebar_detailframe_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
