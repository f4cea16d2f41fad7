# Tests that count allocations (the program replaces operator new): a
# program of their own.
vlt_module_tests(vltrebar_allocation_tests LABEL vltrebar
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/allocations/barmark_allocations.cpp
  LIBS vltrebar vltbase host_db host_db_testing host_display host_gi host_rx host_win host_mfc host_acad host_core
       vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltrebar_allocation_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
