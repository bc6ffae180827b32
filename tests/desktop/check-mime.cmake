# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers

# Builds a MIME database from the package's XML alone and checks that both types come out.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/packages")
configure_file("${MIME_XML}" "${WORK_DIR}/packages/tessary.xml" COPYONLY)
# With the folder on the data path the tool has nothing to note, so any output is a fault.
get_filename_component(data_dir "${WORK_DIR}" DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${data_dir}" "XDG_DATA_HOME=${data_dir}"
        "${UPDATE_MIME_DATABASE}" "${WORK_DIR}"
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "update-mime-database failed (${result}): ${errors}")
endif()
foreach(type vnd.apple.pkpass vnd.apple.pkpasses)
    if(NOT EXISTS "${WORK_DIR}/application/${type}.xml")
        message(FATAL_ERROR "application/${type} missing from the built database")
    endif()
endforeach()
file(STRINGS "${WORK_DIR}/magic" magic)
if(NOT magic MATCHES "application/vnd.apple.pkpasses" OR NOT magic MATCHES "pass.json")
    message(FATAL_ERROR "content rules missing from the built database")
endif()
