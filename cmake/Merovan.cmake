# merovan_library(<target> DIR <dir> [DEPS ...])
# Globs every .cpp/.h/.ui below DIR (sql/ excluded) into one static library.
set(MEROVAN_AREA_LIBS "" CACHE INTERNAL "")
function(merovan_library target)
  cmake_parse_arguments(ML "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${ML_DIR}/*.cpp ${ML_DIR}/*.h ${ML_DIR}/*.ui ${ML_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main/main\\.cpp$")
  foreach(ex ${ML_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${ML_DIR})
  set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${ML_DIR}")
  target_link_libraries(${target} PUBLIC ${ML_DEPS})
  target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
  set(MEROVAN_AREA_LIBS ${MEROVAN_AREA_LIBS} ${target} CACHE INTERNAL "")
endfunction()

# Links every area library whole into an executable, so that the static
# form registrars inside them are kept.
function(merovan_link_all target)
  set(_whole "")
  foreach(l ${MEROVAN_AREA_LIBS})
    list(APPEND _whole "$<TARGET_FILE:${l}>")
    add_dependencies(${target} ${l})
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${_whole} -Wl,--no-whole-archive
    ${MEROVAN_AREA_LIBS} merovan_schema)
endfunction()
