# RulesLinkTest.cmake -- the rules build and run without a window system or sound: the
# rules library's link closure and its test binary's hold no SDL, OpenGL, GLU or OpenAL,
# and the binary loads none of them.
#   cmake -DCLOSURES=<file> -DBINARY=<test_game_rules> -P RulesLinkTest.cmake
# CLOSURES is what the configure step wrote (kelvaro_write_link_closures): every library
# a program linking the target gets, found from the targets' link properties. ldd shows
# what the dynamic loader maps, which would also catch a library pulled in by another.
cmake_minimum_required(VERSION 3.25)
set(forbidden "SDL2|GL|GLU|GLX|OpenGL|EGL|GLdispatch|openal")
set(failures 0)

include("${CLOSURES}")
foreach(target kelvaro_game_rules test_game_rules)
  if(NOT DEFINED CLOSURE_${target})
    message(FATAL_ERROR "${CLOSURES}: no link closure of ${target}: configure again")
  endif()
  if(target STREQUAL "test_game_rules" AND NOT "kelvaro_game_rules" IN_LIST CLOSURE_${target})
    message(FATAL_ERROR "${target} does not link the rules: nothing was checked")
  endif()
  foreach(library IN LISTS CLOSURE_${target})
    if(library MATCHES "^(SDL2|OpenGL|OpenAL)::" OR
       library MATCHES "(^|/|-l)(lib)?(${forbidden})([-.]|$)")
      message(SEND_ERROR "${target} links ${library}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

execute_process(COMMAND ldd "${BINARY}" OUTPUT_VARIABLE mapped RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${BINARY} failed (${status})")
endif()
string(REPLACE "\n" ";" mapped "${mapped}")
foreach(line IN LISTS mapped)
  if(line MATCHES "^[ \t]*lib(${forbidden})[-.]")
    string(STRIP "${line}" line)
    message(SEND_ERROR "test_game_rules loads ${line}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "the rules reach ${failures} window-system or sound librar(ies)")
endif()
message(STATUS "the rules link and load no SDL, GL, GLU or OpenAL")
