# The carpet's realisation: realised bars, slots and placement, positions.
vlt_module_tests(vltcarpet_realisation_tests LABEL vltcarpet
  SOURCES tests/fixture.cpp tests/carpetparts.cpp tests/realisedbar_test.cpp tests/realisation_test.cpp tests/positions_test.cpp tests/positionlabel_test.cpp tests/labelsets_test.cpp tests/registrations_test.cpp tests/barchanges_test.cpp
          tests/realisationreports_test.cpp
  LIBS vltcarpet vltrebar vltslabparts vltbase vltmodulekit host_db host_db_testing host_gi host_rx host_win host_mfc
       host_com host_atl host_acad host_display host_ge host_core vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltcarpet_realisation_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
vlt_test_path(vltcarpet_realisation_tests VLT_CARPET_TEST_DATA ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
