# CheckCatalogue.cmake -- cmake -P: checks the catalogue PO and compiles the game's part of
# it into MO. Fails, naming the file and what is wrong, when msgfmt --check finds a fault,
# or when a text of the template POT or of ALL_TEXTS (po/en.po, which holds every text)
# has no translation in it or a fuzzy one: a player would see that text in Finnish among
# their own language. The desktop entry's and the metainfo's texts (from dist/) stay out of
# the game's catalogue: msgfmt merges them into those files at install time.
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${PO}
  RESULT_VARIABLE result ERROR_VARIABLE report)
string(STRIP "${report}" report)
if(result)
  message(FATAL_ERROR "${PO} is broken:\n${report}")
endif()
if(report MATCHES "fuzzy|untranslated")
  message(FATAL_ERROR "${PO}: ${report}; every text needs its translation (docs/translating.md)")
endif()
foreach(reference IN ITEMS ${POT} ${ALL_TEXTS})
  if(reference STREQUAL PO)
    continue()
  endif()
  execute_process(COMMAND ${MSGCMP} ${PO} ${reference}
    RESULT_VARIABLE result ERROR_VARIABLE missing)
  if(result)
    message(FATAL_ERROR "${PO} lacks texts of ${reference} (docs/translating.md):\n${missing}")
  endif()
endforeach()
execute_process(COMMAND ${MSGGREP} --invert-match --location=dist/* -o ${MO}.po ${PO}
  RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "msggrep could not take the game's texts out of ${PO}")
endif()
execute_process(COMMAND ${MSGFMT} --check -o ${MO} ${MO}.po RESULT_VARIABLE result)
file(REMOVE ${MO}.po)
if(result)
  message(FATAL_ERROR "msgfmt could not compile the game's texts of ${PO}")
endif()
