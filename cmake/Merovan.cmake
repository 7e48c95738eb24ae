# One precompiled header serves every library and benchmark (they compile
# with the same flags): Qt's Core, Gui, Widgets and Sql headers. Qt's headers
# read the QT_<module>_LIB markers, so every target that uses the header
# carries the markers it was made with (merovan_use_pch).
set(MEROVAN_PCH_DEFINITIONS QT_GUI_LIB QT_WIDGETS_LIB QT_SQL_LIB)
add_library(merovan_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(merovan_pch PUBLIC Qt6::Widgets Qt6::Sql)
target_precompile_headers(merovan_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
set_target_properties(merovan_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF UNITY_BUILD OFF)

function(merovan_use_pch target)
  target_compile_definitions(${target} PRIVATE ${MEROVAN_PCH_DEFINITIONS})
  target_precompile_headers(${target} REUSE_FROM merovan_pch)
endfunction()

# merovan_library(<target> DIR <dir> [DEPS ...] [EXCLUDE regex ...])
# Globs every .cpp/.h/.ui below DIR into one static library. Forms are listed
# by the area's registration function, so the library is linked like any
# other: a program takes only what it uses.
function(merovan_library target)
  cmake_parse_arguments(ML "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${ML_DIR}/*.cpp ${ML_DIR}/*.h ${ML_DIR}/*.ui ${ML_DIR}/*.qrc)
  foreach(ex ${ML_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${target} STATIC ${srcs})
  # Includes are written from the repository root.
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${ML_DIR}")
  target_link_libraries(${target} PUBLIC ${ML_DEPS})
  merovan_use_pch(${target})
endfunction()
