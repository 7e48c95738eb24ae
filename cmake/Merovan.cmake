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
  target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
endfunction()
