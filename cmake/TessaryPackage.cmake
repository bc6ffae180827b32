# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers

# Where the CMake package files go; find_package(Tessary) reads them from there.
set(TESSARY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tessary)
# The documentation: the reference, the checker's findings and tessary-info's JSON layout.
set(TESSARY_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tessary)
# The message catalogs of the libraries and the QML module; the package tells applications.
set(TESSARY_TRANSLATIONS_DIR ${CMAKE_INSTALL_DATADIR}/tessary/translations)

# tessary_install_component(NAME [TARGETS target...] [DEPENDENCIES "package args"...]
#                           [CODE line...])
# installs the library TARGETS of the find_package component NAME with their export set
# Tessary<NAME>Targets, and the file Tessary<NAME>Component.cmake that TessaryConfig.cmake reads
# when NAME is asked for: it calls find_dependency() with each DEPENDENCIES entry, runs the
# CODE lines, includes the targets and sets Tessary_<NAME>_FOUND. A new component needs this
# one call and nothing in TessaryConfig.cmake.
function(tessary_install_component name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TARGETS;DEPENDENCIES;CODE")
    set(content "include(CMakeFindDependencyMacro)\n")
    foreach(dependency IN LISTS arg_DEPENDENCIES)
        string(APPEND content "find_dependency(${dependency})\n")
    endforeach()
    foreach(line IN LISTS arg_CODE)
        string(APPEND content "${line}\n")
    endforeach()
    if(arg_TARGETS)
        install(TARGETS ${arg_TARGETS} EXPORT Tessary${name}Targets
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
            INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
        install(EXPORT Tessary${name}Targets NAMESPACE Tessary:: DESTINATION ${TESSARY_CMAKE_DIR})
        string(APPEND content
            "include(\"\${CMAKE_CURRENT_LIST_DIR}/Tessary${name}Targets.cmake\")\n")
    endif()
    string(APPEND content "set(Tessary_${name}_FOUND TRUE)\n")
    set(file "${PROJECT_BINARY_DIR}/cmake/Tessary${name}Component.cmake")
    file(CONFIGURE OUTPUT "${file}" CONTENT "${content}" @ONLY)
    install(FILES "${file}" DESTINATION ${TESSARY_CMAKE_DIR})
endfunction()

# tessary_public_headers(TARGET header...) lets TARGET and its users include the headers, which
# live beside their sources, as <Tessary/header>: in the build tree through a folder of
# forwarding headers, and from the include folder they are installed to.
function(tessary_public_headers target)
    set(forward_dir "${CMAKE_CURRENT_BINARY_DIR}/include")
    foreach(header IN LISTS ARGN)
        file(WRITE "${forward_dir}/Tessary/${header}.in"
             "#pragma once\n#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
        configure_file("${forward_dir}/Tessary/${header}.in" "${forward_dir}/Tessary/${header}"
                       COPYONLY)
    endforeach()
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${forward_dir}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    install(FILES ${ARGN} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Tessary)
    # The API reference parses the headers through the same folders.
    set_property(GLOBAL APPEND PROPERTY TESSARY_FORWARD_INCLUDE_DIRS "${forward_dir}")
endfunction()

# tessary_install_qml_plugin(TARGET SUBFOLDER OUTPUT_DIR) installs the plugin of the QML module
# Tessary.SUBFOLDER, which qt_add_qml_module() built into OUTPUT_DIR, with its qmldir and type
# information; the plugin finds the libraries from there. The module joins the API reference.
function(tessary_install_qml_plugin target subfolder output)
    set(destination "${TESSARY_QML_DIR}/Tessary/${subfolder}")
    file(RELATIVE_PATH to_libdir "/${destination}" "/${CMAKE_INSTALL_LIBDIR}")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libdir}")
    install(TARGETS ${target} LIBRARY DESTINATION ${destination})
    install(FILES "${output}/qmldir" "${output}/${target}.qmltypes" DESTINATION ${destination})
    tessary_add_qml_module_to_reference(${target})
endfunction()

# What a static library adds to the link of its users: the libzip target, recreated in the
# consumer's project from pkg-config.
set(TESSARY_LIBZIP_DEPENDENCY_CODE "")
if(NOT BUILD_SHARED_LIBS)
    set(TESSARY_LIBZIP_DEPENDENCY_CODE
        "find_dependency(PkgConfig)"
        "if(NOT TARGET PkgConfig::LIBZIP)"
        "    pkg_check_modules(LIBZIP REQUIRED QUIET IMPORTED_TARGET libzip)"
        "endif()")
endif()
