# The module through the dynamic linker alone (not linked in).
vlt_test(vltcarpet_module_tests LABEL vltcarpet
  SOURCES tests/module/module_test.cpp LIBS host_rx host_db host_win host_core)
add_dependencies(vltcarpet_module_tests vltcarpet vltslabparts vltrebar)

# Without the construction components in the module search path: the test
# program and the module copied into a folder of their own.
vlt_test(vltcarpet_alone_tests LABEL vltcarpet
  SOURCES tests/module/alone_test.cpp LIBS host_rx host_db host_win host_core vlt_assert_30 vlt_assert_recorder)
add_dependencies(vltcarpet_alone_tests vltcarpet)
set(_alone ${CMAKE_CURRENT_BINARY_DIR}/alone)
add_test(NAME vltcarpet.alone_without_construction_components
  COMMAND sh -c "set -e; rm -rf '${_alone}'; mkdir -p '${_alone}/bin' '${_alone}/modules'; \
cp '$<TARGET_FILE:vltcarpet>' '${_alone}/modules/'; cp '$<TARGET_FILE:vltcarpet_alone_tests>' '${_alone}/bin/'; \
VLT_CARPET_MODULE='${_alone}/modules/vltcarpet.so' VLT_MODULE_PATH= '${_alone}/bin/vltcarpet_alone_tests'")
set_tests_properties(vltcarpet.alone_without_construction_components PROPERTIES LABELS vltcarpet
  ENVIRONMENT "VLT_HOME=${VLT_TEST_HOME}/vltcarpet_alone;VLT_LANG=en")
# The copy is what runs; the program itself finds the module folder.
set_tests_properties(vltcarpet.vltcarpet_alone_tests PROPERTIES DISABLED TRUE)

# vltdbx loads the carpet module, which loads the construction components
# first and the reinforcement module after its classes; lists the ten classes in
# table order (parents, DXF names, application, proxy flags).
add_test(NAME tools.vltdbx_modules_vltcarpet COMMAND vltdbx modules vltcarpet.dbx)
set_tests_properties(tools.vltdbx_modules_vltcarpet PROPERTIES LABELS "tools;vltcarpet"
  ENVIRONMENT "VLT_MODULE_PATH=${VLT_MODULE_DIR};VLT_HOME=${VLT_TEST_HOME}/vltdbx_carpet"
  PASS_REGULAR_EXPRESSION "vltcarpet +[^\n]*vltcarpet.so\nvltslabparts +[^\n]*\nvltrebar .*vltcarpet +VLT_CROLMAT_PaperSpaceDefinition +AcDbObject +VLT_ROLMAT_PAPERSPACEDEFINITION +VLT_ROLMAT_DBX +0\n.*vltcarpet +VLT_CROLMAT_Carpet +AcDbEntity +VLT_ROLMAT_CARPET +VLT_ROLMAT_DBX +0\n.*vltcarpet +VLT_CROLMAT_SteelList +AcDbEntity .*vltcarpet +VLT_CROLMAT_BasicParameters +AcDbEntity .*vltcarpet +VLT_CROLMAT_AreaSpec +AcDbEntity +VLT_ROLMAT_AREA_SPEC .*vltcarpet +VLT_CROLMAT_PropDictProxy +AcDbObject +VLT_CROLMAT_PROPDICTPROXY .*vltcarpet +VLT_CROLMAT_AdresseInfoProxy +AcDbObject +VLT_CROLMAT_ADRESSEINFOPROXY .*vltcarpet +VLT_CReinfAreaObject +VLT_CAreaObject +VLT_REINF_AREA_OBJECT +VLT_ROLMAT_DBX +0\n.*vltcarpet +VLT_CROLMAT_SlabPlugin +VLT_CSlabObjectPlugin +VLT_ROLMAT_SLAB_PLUGIN +VLT_ROLMAT_DBX +4095\n.*vltcarpet +VLT_CROLMAT_PartitionEdgePlugin +VLT_CEdgeModifierPlugin +VLT_ROLMAT_PARTIONION_EDGE_PLUGIN +VLT_ROLMAT_DBX +4095")
