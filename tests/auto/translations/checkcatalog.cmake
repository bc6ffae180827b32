# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers

# Runs lupdate over the sources into a copy of a committed catalog and fails when the catalog
# lacks a message of the sources, holds one without a translation, or holds one the sources no
# longer have.
# cmake -DLUPDATE=<lupdate> -DCATALOG=<.ts> -DSOURCE_DIR=<project> -DFOLDERS=<a,b>
#       -DINCLUDES=<c,d> -DOPTIONS=<lupdate options> -DWORK_DIR=<dir> -P checkcatalog.cmake
# The lists come comma-separated, as a test's command line cannot hold semicolons.
foreach(list FOLDERS INCLUDES OPTIONS)
    string(REPLACE "," ";" ${list} "${${list}}")
endforeach()
get_filename_component(name "${CATALOG}" NAME)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copy "${WORK_DIR}/${name}")
configure_file("${CATALOG}" "${copy}" COPYONLY)

set(folders "")
foreach(folder IN LISTS FOLDERS)
    list(APPEND folders "${SOURCE_DIR}/${folder}")
endforeach()
set(includes "")
foreach(folder IN LISTS INCLUDES)
    list(APPEND includes "-I${SOURCE_DIR}/${folder}")
endforeach()
execute_process(
    COMMAND "${LUPDATE}" ${OPTIONS} -extensions cpp,h,qml ${includes} ${folders} -ts "${copy}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result})")
endif()
# A warning means a message lupdate could not place, which no catalog can translate.
if(errors MATCHES "[Ww]arning")
    message(FATAL_ERROR "lupdate warns about the sources")
endif()
if(NOT output MATCHES "Found ([0-9]+) source text\\(s\\) \\(([0-9]+) new and")
    message(FATAL_ERROR "lupdate did not report what it found")
endif()
set(found ${CMAKE_MATCH_1})
set(new ${CMAKE_MATCH_2})
file(READ "${copy}" updated)
string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${updated}")
string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" vanished "${updated}")
list(LENGTH unfinished unfinished)
list(LENGTH vanished vanished)
if(found EQUAL 0)
    message(FATAL_ERROR "lupdate found no messages in ${FOLDERS}")
endif()
if(new GREATER 0 OR unfinished GREATER 0 OR vanished GREATER 0)
    message(FATAL_ERROR "${name}: ${new} new messages, ${unfinished} without a translation, "
        "${vanished} no longer in the sources. Build the update_translations target, translate "
        "the new messages and drop the old ones.")
endif()
