# kelvaro_headers(<target> <folder> [PRIVATE])
# Makes the headers of <folder> (a path from the repository root: "world", "game/rules")
# reachable under their rooted names ("world/T3DWorld.h") from <target>'s sources and,
# unless PRIVATE, from whatever links <target>. Each target gets an include folder of
# its own in the build tree, holding one link to its source folder: the repository root
# is nobody's include path, so the only way to a library's headers is to link it (and
# its PUBLIC dependencies are the only headers that come along).
function(kelvaro_headers target folder)
  cmake_parse_arguments(ARG "PRIVATE" "" "" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  elseif(ARG_PRIVATE)
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# kelvaro_library(NAME <target> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# A static library made of every .cpp in the calling folder. Its headers are included
# as "<folder>/<File>.h" by its own sources and by whatever links it. A dependency is
# PUBLIC only when the library's own headers include it; everything else is PRIVATE,
# so it reaches the final link but not the users' include paths.
function(kelvaro_library)
  cmake_parse_arguments(ARG "" "NAME" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${ARG_NAME} STATIC ${sources})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  kelvaro_headers(${ARG_NAME} ${folder})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()
