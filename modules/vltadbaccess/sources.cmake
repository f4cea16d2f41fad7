# The sources of the database access library, for every target that builds
# the record-store interface: the shared library vltadbaccess here, and the
# document module, which compiles the same interface into itself:
#
#   include(${CMAKE_SOURCE_DIR}/modules/vltadbaccess/sources.cmake)
#   vlt_adbaccess_compile_into(vltdocument)
#
# The in-memory store (VLT_ADBACCESS_MEMORY_SOURCES) is kept apart; it is no
# part of the interface.
set(VLT_ADBACCESS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VLT_ADBACCESS_INCLUDE_DIR ${VLT_ADBACCESS_DIR}/include)
set(VLT_ADBACCESS_SOURCES
  ${VLT_ADBACCESS_DIR}/src/adb.cpp
  ${VLT_ADBACCESS_DIR}/src/adbcopy.cpp
  ${VLT_ADBACCESS_DIR}/src/adbmanager.cpp
  ${VLT_ADBACCESS_DIR}/src/readblob.cpp)
set(VLT_ADBACCESS_MEMORY_SOURCES ${VLT_ADBACCESS_DIR}/src/memoryadb.cpp)
# What the sources need: the smart assertions.
set(VLT_ADBACCESS_LIBS vlt_assert_30)

# Adds the library's sources, its include folder and what it links to `target`.
function(vlt_adbaccess_compile_into target)
  target_sources(${target} PRIVATE ${VLT_ADBACCESS_SOURCES})
  target_include_directories(${target} PUBLIC ${VLT_ADBACCESS_INCLUDE_DIR})
  target_link_libraries(${target} PUBLIC ${VLT_ADBACCESS_LIBS})
endfunction()
