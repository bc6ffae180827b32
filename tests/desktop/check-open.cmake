# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers

# Installs the MIME types and the desktop entry into a data folder of their own, and checks that
# a desktop opens a pass with the viewer, by its name or by its content, and that the types mail
# servers send passes as lead to the viewer too. A stand-in viewer writes down its arguments.
# cmake -DXDG_OPEN=<xdg-open> -DGIO=<gio> -DUPDATE_MIME_DATABASE=<...>
#       -DUPDATE_DESKTOP_DATABASE=<...> -DDESKTOP_DIR=<tools/desktop> -DPASS=<sample.pkpass>
#       -DWORK_DIR=<dir> -P check-open.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(data "${WORK_DIR}/data")
file(MAKE_DIRECTORY "${data}/mime/packages" "${data}/applications" "${WORK_DIR}/bin"
    "${WORK_DIR}/home")
configure_file("${DESKTOP_DIR}/tessary.xml" "${data}/mime/packages/tessary.xml" COPYONLY)
configure_file("${DESKTOP_DIR}/org.tessary.Viewer.desktop"
    "${data}/applications/org.tessary.Viewer.desktop" COPYONLY)
file(WRITE "${WORK_DIR}/bin/tessary-viewer"
    "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${WORK_DIR}/arguments.tmp\"\n"
    "mv \"${WORK_DIR}/arguments.tmp\" \"${WORK_DIR}/arguments\"\n")
file(CHMOD "${WORK_DIR}/bin/tessary-viewer" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# The name says nothing: the content tells the type.
configure_file("${PASS}" "${WORK_DIR}/attachment" COPYONLY)
configure_file("${PASS}" "${WORK_DIR}/ticket.pkpass" COPYONLY)

# GNOME's desktop, for which xdg-open hands the file to gio.
set(environment "PATH=${WORK_DIR}/bin:/usr/bin:/bin" "HOME=${WORK_DIR}/home"
    "XDG_DATA_DIRS=${data}" "XDG_DATA_HOME=${WORK_DIR}/home/share"
    "XDG_CONFIG_HOME=${WORK_DIR}/home/config" "XDG_CURRENT_DESKTOP=GNOME")
execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${data}/mime" RESULT_VARIABLE mime_result)
execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" "${data}/applications"
    RESULT_VARIABLE desktop_result)
if(NOT mime_result EQUAL 0 OR NOT desktop_result EQUAL 0)
    message(FATAL_ERROR "cannot build the MIME or desktop database")
endif()

foreach(type application/vnd-com.apple.pkpass application/vnd-com.apple.pkpasses)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DBUS_SESSION_BUS_ADDRESS
            ${environment} "${GIO}" mime "${type}"
        OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT output MATCHES "Default application for .*: org\\.tessary\\.Viewer\\.desktop")
        message(FATAL_ERROR "${type} does not lead to the viewer: ${output}${errors}")
    endif()
endforeach()

foreach(name ticket.pkpass attachment)
    file(REMOVE "${WORK_DIR}/arguments")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DBUS_SESSION_BUS_ADDRESS
            ${environment} "${XDG_OPEN}" "${WORK_DIR}/${name}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    # The viewer is started in the background; it writes down its arguments at once.
    foreach(attempt RANGE 100)
        if(EXISTS "${WORK_DIR}/arguments")
            break()
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
    endforeach()
    if(NOT EXISTS "${WORK_DIR}/arguments")
        message(FATAL_ERROR "xdg-open ${name} started no viewer (${result}): ${output}${errors}")
    endif()
    file(READ "${WORK_DIR}/arguments" arguments)
    if(NOT arguments STREQUAL "${WORK_DIR}/${name}\n")
        message(FATAL_ERROR "xdg-open ${name} started the viewer with: ${arguments}")
    endif()
endforeach()
