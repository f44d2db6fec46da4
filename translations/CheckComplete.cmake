# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# cmake -DLUPDATE=... -DLRELEASE=... -DTS=file.ts -DWORK=folder -DSOURCES=list-of-sources
#       -DINCLUDE=folder -DSTAMP=file -P CheckComplete.cmake
# Fails when the sources hold a text the translation lacks or leaves unfinished.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} -no-obsolete -locations none -I ${INCLUDE} @${SOURCES} -ts ${copy}
  OUTPUT_VARIABLE updated ERROR_VARIABLE updated RESULT_VARIABLE failed)
if(failed OR updated MATCHES "warning|[Ee]rror|lacks")
  message(FATAL_ERROR "lupdate failed on ${name}:\n${updated}")
endif()
execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm
  OUTPUT_VARIABLE released ERROR_VARIABLE released RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lrelease failed on ${name}:\n${released}")
endif()
if(NOT released MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)"
   OR released MATCHES "Ignored [0-9]+ untranslated")
  message(FATAL_ERROR "${name} lacks translations: update it with `cmake --build build --target update_translations`"
    " and translate what lrelease reports as unfinished or untranslated:\n${updated}${released}")
endif()
file(TOUCH ${STAMP})
