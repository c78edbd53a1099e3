# Builds the Windows Installer package (.msi) of a deployed Windows folder
# with wixl (Debian's msitools), from packaging/windows/vantrel.wxs:
#
#   cmake -DFOLDER=build-windows/Vantrel -DVERSION=1.0.0.0 \
#         -DOUTPUT=build-windows/vantrel-1.0.0.0-x64.msi -P cmake/WindowsMsi.cmake
#
# scripts/windows runs it with the project's version; windows_msi runs it
# with other versions to test upgrades.
cmake_minimum_required(VERSION 3.21)

foreach(variable FOLDER VERSION OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "WindowsMsi.cmake: -D${variable}=... missing")
    endif()
endforeach()

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(source "${root}/packaging/windows/vantrel.wxs")
get_filename_component(folder "${FOLDER}" ABSOLUTE)
get_filename_component(output "${OUTPUT}" ABSOLUTE)

# Windows Installer reads major.minor.build, at most 255.255.65535, and
# ignores a fourth field when it compares versions: 1.0.0.1 does not upgrade
# 1.0.0.0, so a release must change one of the first three.
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)(\\.[0-9]+)?$"
   OR CMAKE_MATCH_1 GREATER 255 OR CMAKE_MATCH_2 GREATER 255 OR CMAKE_MATCH_3 GREATER 65535)
    message(FATAL_ERROR "${VERSION}: not a version Windows Installer reads (at most 255.255.65535)")
endif()
set(installer_version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")

# Each version is a product of its own. Its product code is derived from the
# fixed upgrade code and the version as Windows Installer sees it, so that a
# rebuild of the same version is the same product (Windows Installer then
# refuses a second copy rather than listing the product twice).
file(READ "${source}" wxs)
if(NOT wxs MATCHES "UpgradeCode=\"([0-9A-Fa-f-]+)\"")
    message(FATAL_ERROR "${source}: no UpgradeCode")
endif()
string(UUID product_code NAMESPACE "${CMAKE_MATCH_1}" NAME "Vantrel ${installer_version}"
    TYPE SHA1 UPPER)

find_program(WIXL wixl)
if(NOT WIXL)
    message(FATAL_ERROR "wixl is missing: install the Debian package wixl")
endif()

# wixl looks for source files relative to its working folder (and the
# .wxs's) only. It passes over an attribute it does not know with no more
# than a warning: any message fails the build.
file(RELATIVE_PATH source_dir "${root}" "${folder}")
execute_process(
    COMMAND "${WIXL}" --arch x64
        --define "SourceDir=${source_dir}"
        --define "Version=${VERSION}"
        --define "ProductCode=${product_code}"
        --output "${output}" "${source}"
    WORKING_DIRECTORY "${root}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE messages
    ERROR_VARIABLE messages)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
    file(REMOVE "${output}")
    message(FATAL_ERROR "wixl failed (${result}):\n${messages}")
endif()
