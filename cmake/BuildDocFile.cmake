# BuildDocFile.cmake -- `cmake -DIN=... -DOUT=... [-DSCDOC=scdoc -DROFF=... -DEPOCH=N] -P`:
# with SCDOC, turns the scdoc page IN into the roff page ROFF (dated EPOCH, not today, so
# a build gives the same bytes every time), then compresses that; without, compresses IN.
# Compressed as Debian wants: gzip -9n, no file name or time stamp inside.
if(DEFINED SCDOC)
  set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
  execute_process(COMMAND ${SCDOC} INPUT_FILE ${IN} OUTPUT_FILE ${ROFF} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${IN}: scdoc refused the page")
  endif()
  set(IN ${ROFF})
endif()
execute_process(COMMAND gzip -9n INPUT_FILE ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${IN}: gzip failed")
endif()
