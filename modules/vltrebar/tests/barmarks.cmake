# The entity base, bar marks (record, views, lengths, drawing, comparison),
# position numbering, stages and lap lengths, spirals and the additions
# base.
file(GLOB _vltrebar_barmark_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/barmarks/*_test.cpp)
vlt_module_tests(vltrebar_barmark_tests LABEL vltrebar
  SOURCES ${_vltrebar_barmark_tests}
  LIBS vltrebar vltbase host_db host_display host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder)
target_include_directories(vltrebar_barmark_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../src)
