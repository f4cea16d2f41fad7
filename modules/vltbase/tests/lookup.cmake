# Secondary-scale and multiplier lookup by position.
vlt_test(vltbase_lookup_tests LABEL vltbase
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lookup/sscale_test.cpp
  LIBS vltbase host_db host_ge host_rx host_acad host_mfc host_win host_core vlt_assert_30 vlt_assert_recorder host_db_testing)
target_include_directories(vltbase_lookup_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
