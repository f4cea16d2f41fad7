# The callback interface, the settings with their file, record, resources,
# title blocks, materials, lengths and weights, the address records, and
# the module's dictionary entries through every filing path.
vlt_module_tests(vltcarpet_tests LABEL vltcarpet
  SOURCES tests/fixture.cpp tests/app_test.cpp tests/settingsfile_test.cpp tests/record_test.cpp
          tests/resources_test.cpp tests/materials_test.cpp tests/addresses_test.cpp tests/roundtrip_test.cpp
          tests/entry_test.cpp tests/carpetparts.cpp tests/bars_test.cpp tests/layers_test.cpp
          tests/feaexport_test.cpp tests/fearegions_test.cpp tests/bridges_test.cpp tests/area_test.cpp tests/feasinks_test.cpp tests/area_geometry_test.cpp tests/partitionedge_test.cpp tests/slabplugin_test.cpp
          tests/areaspec_test.cpp tests/reinfareaobject_test.cpp tests/reinfareaobject_display_test.cpp
          tests/area_sync_test.cpp tests/area_queries_test.cpp tests/area_baseslab_test.cpp
          tests/area_drawing_test.cpp tests/area_barlines_test.cpp tests/recordreports_test.cpp
  LIBS vltcarpet vltslabparts vltbase vltmodulekit host_db host_db_testing host_gi host_rx host_win host_mfc
       host_com host_atl host_acad host_display host_ge host_core vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltcarpet_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
vlt_test_path(vltcarpet_tests VLT_CARPET_TEST_DATA ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
