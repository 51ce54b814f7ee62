# MakeTemplate.cmake -- cmake -P: the catalogues' template, OUTPUT, from the game's
# SOURCES (Windows-1252 C++; the texts marked TrNoop or passed to Tr1252), the desktop
# entry DESKTOP (its GenericName, Comment and Keywords; Name is the game's name) and the
# AppStream metainfo METAINFO by the rules ITS, run in the source tree. The creation date is left out, so
# the template changes only when a text or its comment does.
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
set(common --add-comments=TRANSLATORS: --add-location=file
  --package-name=kelvaro --copyright-holder=The\ Kelvaro\ developers)
execute_process(
  COMMAND ${XGETTEXT} ${common} --language=C++ --from-code=CP1252 --keyword=TrNoop
          --keyword=Tr1252 -o ${OUTPUT}-code.pot ${SOURCES}
  RESULT_VARIABLE code_result)
execute_process(
  COMMAND ${XGETTEXT} ${common} --language=Desktop --keyword= --keyword=GenericName
          --keyword=Comment --keyword=Keywords -o ${OUTPUT}-desktop.pot ${DESKTOP}
  RESULT_VARIABLE desktop_result)
execute_process(
  COMMAND ${XGETTEXT} ${common} --its=${ITS}
          -o ${OUTPUT}-metainfo.pot ${METAINFO}
  RESULT_VARIABLE metainfo_result)
if(code_result OR desktop_result OR metainfo_result)
  message(FATAL_ERROR "xgettext could not collect the texts to translate")
endif()
execute_process(
  COMMAND ${XGETTEXT} ${common} -o ${OUTPUT}-all.pot ${OUTPUT}-code.pot ${OUTPUT}-desktop.pot
          ${OUTPUT}-metainfo.pot
  RESULT_VARIABLE merge_result)
if(merge_result)
  message(FATAL_ERROR "xgettext could not merge the texts to translate")
endif()
file(READ ${OUTPUT}-all.pot template)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" template "${template}")
file(WRITE ${OUTPUT}.new "${template}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}-code.pot ${OUTPUT}-desktop.pot ${OUTPUT}-metainfo.pot ${OUTPUT}-all.pot ${OUTPUT}.new)
