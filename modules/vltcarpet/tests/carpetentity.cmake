# The carpet entity, its definition, its names and its belts.
vlt_module_tests(vltcarpet_entity_tests LABEL vltcarpet
  SOURCES tests/fixture.cpp tests/carpetparts.cpp tests/carpetname_test.cpp tests/interconnect_test.cpp
          tests/carpetdefinition_test.cpp tests/carpetdefinition_record_test.cpp tests/carpet_test.cpp tests/carpet_record_test.cpp tests/carpet_display_test.cpp tests/carpetdefinition_plans_test.cpp tests/machinecontrol_test.cpp tests/automation_test.cpp
  LIBS vltcarpet vltslabparts vltbase vltmodulekit host_db host_db_testing host_gi host_rx host_win host_mfc
       host_com host_atl host_acax host_acad host_display host_ge host_core vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltcarpet_entity_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
