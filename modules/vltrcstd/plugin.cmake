# vltrcstd_plugin(<name> SOURCES ... [DEPS ...])
# A reinforcement-standard plug-in: an in-process server file <name>.so in
# the module folder, beside the manager, built on the plug-in helper library
# (class factory, registration, error objects, entry points). The helper is
# linked privately with hidden symbols, so that every plug-in file keeps its
# own object and lock counts.
function(vltrcstd_plugin name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  vlt_module(${name} SOURCES ${A_SOURCES})
  target_link_libraries(${name} PRIVATE vltrcstd_plugin PUBLIC host_com host_win host_core ${A_DEPS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/modules/vltrcstd/include)
endfunction()
