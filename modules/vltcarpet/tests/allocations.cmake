# What reading the module's records allocates (the program counts its
# allocations).
vlt_module_tests(vltcarpet_allocation_tests LABEL vltcarpet
  SOURCES tests/fixture.cpp tests/allocations/area_allocations.cpp
  LIBS vltcarpet vltslabparts vltbase vltmodulekit host_db host_db_testing host_gi host_rx host_win host_mfc
       host_com host_atl host_acax host_acad host_display host_ge host_core vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltcarpet_allocation_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
