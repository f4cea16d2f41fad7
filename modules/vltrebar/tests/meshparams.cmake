# The mesh parameters: their sets per drawing, the grades of each layout,
# the record of every version and its keeper in the drawing.
file(GLOB _vltrebar_meshparam_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/meshparams/*_test.cpp)
vlt_module_tests(vltrebar_meshparam_tests LABEL vltrebar
  SOURCES ${_vltrebar_meshparam_tests}
  LIBS vltrebar vltbase host_db host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder host_db_testing)
target_include_directories(vltrebar_meshparam_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
