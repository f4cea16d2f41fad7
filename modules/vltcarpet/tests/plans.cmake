# The carpet plans: plan definition records and their resolution, the
# legend, the steel list.
vlt_module_tests(vltcarpet_plans_tests LABEL vltcarpet
  SOURCES tests/fixture.cpp tests/carpetparts.cpp tests/plandefinition_test.cpp tests/legend_test.cpp tests/steellist_test.cpp
  LIBS vltcarpet vltslabparts vltbase vltmodulekit host_db host_db_testing host_gi host_rx host_win host_mfc
       host_com host_atl host_acad host_display host_ge host_core vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltcarpet_plans_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
