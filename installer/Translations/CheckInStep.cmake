# Runs lupdate over the sources into copies of the .ts files and fails, naming the texts, when a copy
# differs from its file: a text that is new, changed or gone in the code and not yet in every
# language. Where each text stands in the code (a <location>) is left out of the comparison.
#
#   cmake -DPROJECT_CMAKE=… -DGENERATOR=… -DLUPDATE=… -DOPTIONS=… -DWORK=… -P CheckInStep.cmake
foreach(_variable PROJECT_CMAKE GENERATOR LUPDATE OPTIONS WORK)
  if(NOT DEFINED ${_variable})
    message(FATAL_ERROR "CheckInStep.cmake needs -D${_variable}=…")
  endif()
endforeach()

include(${PROJECT_CMAKE})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(_copies)
foreach(_ts IN LISTS lupdate_translations)
  get_filename_component(_name ${_ts} NAME)
  configure_file(${_ts} ${WORK}/${_name} COPYONLY)
  list(APPEND _copies ${WORK}/${_name})
endforeach()

# The same project lupdate reads for update_translations, writing into the copies.
set(_project ${WORK}/project.cmake)
file(READ ${PROJECT_CMAKE} _text)
string(REPLACE "${lupdate_translations}" "${_copies}" _text "${_text}")
file(WRITE ${_project} "${_text}")
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${_project} -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATOR}
                RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "could not write lupdate's project file")
endif()
execute_process(COMMAND ${LUPDATE} -silent -project ${WORK}/project.json ${OPTIONS}
                RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${_out}")
endif()

# A file's lines that carry a text, without the locations.
function(_texts file out)
  file(STRINGS ${file} _lines ENCODING UTF-8)
  list(FILTER _lines EXCLUDE REGEX "^[ \t]*<location ")
  set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

set(_differing)
foreach(_ts IN LISTS lupdate_translations)
  get_filename_component(_name ${_ts} NAME)
  _texts(${_ts} _committed)
  _texts(${WORK}/${_name} _fresh)
  if(NOT _committed STREQUAL _fresh)
    # The texts lupdate adds as unfinished, and those it drops.
    set(_new ${_fresh})
    list(REMOVE_ITEM _new ${_committed})
    set(_gone ${_committed})
    list(REMOVE_ITEM _gone ${_fresh})
    list(FILTER _new INCLUDE REGEX "<source>")
    list(FILTER _gone INCLUDE REGEX "<source>")
    string(REPLACE ";" "\n  " _new "${_new}")
    string(REPLACE ";" "\n  " _gone "${_gone}")
    string(APPEND _differing "${_name}:\n new or changed in the code:\n  ${_new}\n gone from the code:\n  ${_gone}\n")
  endif()
endforeach()
if(_differing)
  message(FATAL_ERROR "The translations are not in step with the code. Run the update_translations "
                      "target, translate what it marks unfinished, and commit the .ts files.\n${_differing}")
endif()
message(STATUS "every .ts file is in step with the code")
