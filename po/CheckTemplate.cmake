# CheckTemplate.cmake -- cmake -P: fails when the committed template COMMITTED is not the
# one the sources make now, MADE: a text was added, changed or removed (or its translator
# comment) without bringing po/ along.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${MADE}
  RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} is stale: the sources' texts have changed. Run\n"
    "  cmake --build build --target kelvaro-pot-update kelvaro-po-update\n"
    "and translate what is new in every po/<lang>.po (docs/translating.md).")
endif()
