# What a Windows user gets (`cmake --install` into a folder that scripts/windows
# zips): the program beside the Qt DLLs and the compiler's run-time DLLs, the
# platform plugin in platforms/, as Qt's own Windows deployment lays them out;
# a README and the licences of everything in the folder. Nothing else needs
# installing: the rest is part of Windows itself.
install(TARGETS vantrel RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)

# The C++ run-time that Qt and the program link against. Debian ships these
# DLLs with their debugging information (libstdc++ is 23 MB with it, 2 MB
# without): the user gets them stripped.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
    endif()
    install(FILES ${path} DESTINATION .)
    install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded
        \"\${CMAKE_INSTALL_PREFIX}/${dll}\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

# The licences, from the Debian packages the files come from.
include(${PROJECT_SOURCE_DIR}/cmake/Licences.cmake)
vantrel_install_licences(
    "${PROJECT_SOURCE_DIR}/LICENSE|Vantrel.txt"
    "/usr/share/doc/qt6-base-dev-tools/copyright|Qt.txt"
    "/usr/share/common-licenses/LGPL-3|LGPL-3.txt"
    "/usr/share/common-licenses/GPL-3|GPL-3.txt"
    "/usr/share/doc/fonts-dejavu-core/copyright|DejaVu-fonts.txt"
    "/usr/share/doc/fonts-liberation2/copyright|Liberation-fonts.txt"
    "/usr/share/doc/gcc-mingw-w64-base/copyright|GCC-runtime.txt"
    "/usr/share/doc/mingw-w64-common/copyright|MinGW-w64-winpthreads.txt")

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
    ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
