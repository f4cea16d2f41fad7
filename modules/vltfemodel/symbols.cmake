# The FE module's symbol drawing (src/symbols: the spring, hinge, constraint
# and support symbols and the fixation texts) stands on vltloads' drawing
# interface alone, so that a module drawing those symbols compiles these
# sources in rather than linking the FE module: vlt_fe_symbols(<target>)
# adds them to the target, with the headers vltfemodel/springsymbol.h and
# vltfemodel/supportsymbol.h. Called from the target's own folder.
set(VLT_FE_SYMBOLS_DIR ${CMAKE_CURRENT_LIST_DIR})
function(vlt_fe_symbols target)
  set(_sources ${VLT_FE_SYMBOLS_DIR}/src/symbols/springsymbol.cpp ${VLT_FE_SYMBOLS_DIR}/src/symbols/supportsymbol.cpp
               ${VLT_FE_SYMBOLS_DIR}/src/symbols/fixationtext.cpp)
  target_sources(${target} PRIVATE ${_sources})
  set_source_files_properties(${_sources} PROPERTIES INCLUDE_DIRECTORIES ${VLT_FE_SYMBOLS_DIR}/src)
  target_include_directories(${target} PRIVATE ${VLT_FE_SYMBOLS_DIR}/include)
endfunction()
