# Fails when a translation is not finished: run with -DLUPDATE=... -DWORK_DIR=...
# -DTS_DIR=<the .ts files> -DSOURCE_DIR=<the .cpp, .h and .ui files, in any
# sub-folder> [-DSTAMP=file].
# Each .ts is copied and lupdate run over the sources into the copies, so a text
# that the code gained since the .ts was last updated shows up as unfinished; the
# committed file itself must hold no unfinished, vanished or obsolete entry and
# no empty translation.
foreach(var LUPDATE WORK_DIR TS_DIR SOURCE_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckTranslations: ${var} is not set")
  endif()
endforeach()
file(GLOB TS_FILES ${TS_DIR}/*.ts)
file(GLOB_RECURSE SOURCES ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.ui)
if(NOT TS_FILES OR NOT SOURCES)
  message(FATAL_ERROR "CheckTranslations: no .ts files in ${TS_DIR} or no sources in ${SOURCE_DIR}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK_DIR}/${name})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()

# The source list goes through a file: it can outgrow a command line.
string(REPLACE ";" "\n" source_lines "${SOURCES}")
file(WRITE ${WORK_DIR}/sources.lst "${source_lines}\n")
execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none @${WORK_DIR}/sources.lst -ts ${copies}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}${err}")
endif()

function(count_bad text out_var)
  string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" bad "${text}")
  string(REGEX MATCHALL "<translation( [^>]*)?>[ \t\r\n]*</translation>|<translation( [^>]*)?/>" empty "${text}")
  list(LENGTH bad n1)
  list(LENGTH empty n2)
  math(EXPR n "${n1} + ${n2}")
  set(${out_var} ${n} PARENT_SCOPE)
endfunction()

function(count_messages text out_var)
  string(REGEX MATCHALL "<message[ >]" messages "${text}")
  list(LENGTH messages n)
  set(${out_var} ${n} PARENT_SCOPE)
endfunction()

set(failures "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} committed)
  file(READ ${WORK_DIR}/${name} fresh)
  count_bad("${committed}" in_file)
  count_bad("${fresh}" against_sources)
  if(in_file GREATER 0 OR against_sources GREATER 0)
    string(APPEND failures "  ${name}: ${in_file} unfinished/vanished/empty entries in the file, "
                           "${against_sources} unfinished against the current sources\n")
  endif()
  # An entry lupdate no longer finds would be dropped by the next update: a
  # text gone from the code, or one whose context lupdate cannot read (a
  # variable instead of a literal), which would then never be kept up to date.
  count_messages("${committed}" committed_n)
  count_messages("${fresh}" fresh_n)
  if(fresh_n LESS committed_n)
    math(EXPR lost "${committed_n} - ${fresh_n}")
    string(APPEND failures "  ${name}: ${lost} entries that lupdate no longer finds in the sources\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Unfinished translations (update with lupdate, then translate):\n${failures}")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
