# The view base, the per-viewport data, the view extension and the laying
# base, through views and layings of their own.
file(GLOB _vltrebar_view_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/views/*_test.cpp)
vlt_module_tests(vltrebar_view_tests LABEL vltrebar
  SOURCES ${_vltrebar_view_tests} ${CMAKE_CURRENT_LIST_DIR}/views/viewfixture.cpp
  LIBS vltrebar vltbase host_db host_display host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder)
target_include_directories(vltrebar_view_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../src)
