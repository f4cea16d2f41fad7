# What the drawing helpers allocate (the program counts its allocations).
vlt_module_tests(vltgeometry_allocation_tests LABEL vltgeometry
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/allocations/linetype_allocations_test.cpp
  LIBS vltgeometry vltbase host_db host_db_testing host_rx host_mfc host_win host_acad host_core host_ge
       vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltgeometry_allocation_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
