# The program's translations: translations/vantrel_LANGUAGE.ts, compiled by
# Qt's lrelease (Debian's qt6-l10n-tools) into the program's resources under
# :/i18n, so that the program runs from one file in any of its languages.
# The pseudo-translation (vantrel_en_XA.ts) goes only into the tests' builds.
find_program(VANTREL_LRELEASE lrelease
    PATHS /usr/lib/qt6/bin ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin NO_DEFAULT_PATH)
if(NOT VANTREL_LRELEASE)
    message(FATAL_ERROR "Qt 6's lrelease is missing: install qt6-l10n-tools")
endif()

file(GLOB VANTREL_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/vantrel_*.ts)
set(VANTREL_PSEUDO_TS ${PROJECT_SOURCE_DIR}/translations/vantrel_en_XA.ts)
list(REMOVE_ITEM VANTREL_TS_FILES ${VANTREL_PSEUDO_TS})

# The languages, as the files name them (de, pt_BR, ...).
set(VANTREL_LANGUAGES)
foreach(ts IN LISTS VANTREL_TS_FILES)
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^vantrel_" "" language ${name})
    list(APPEND VANTREL_LANGUAGES ${language})
endforeach()

# vantrel_add_translations(TARGET RESOURCE [WITH_QT] TS...) compiles the .ts
# files and puts them into the target's resources; WITH_QT: with Qt's own
# translations where the platform has none.
function(vantrel_add_translations target resource)
    cmake_parse_arguments(PARSE_ARGV 2 arg "WITH_QT" "" "")
    set(qm_files)
    foreach(ts IN LISTS arg_UNPARSED_ARGUMENTS)
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${VANTREL_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts} VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    # Windows and the browser have no Qt translations of their own: the
    # program carries Qt's for its languages, from Debian's
    # qt6-translations-l10n (architecture-independent, of the same Qt).
    if(arg_WITH_QT AND (WIN32 OR EMSCRIPTEN))
        foreach(language IN LISTS VANTREL_LANGUAGES)
            set(qt_qm /usr/share/qt6/translations/qtbase_${language}.qm)
            if(EXISTS ${qt_qm})
                list(APPEND qm_files ${qt_qm})
            endif()
        endforeach()
        if(NOT EXISTS /usr/share/qt6/translations/qtbase_de.qm)
            message(FATAL_ERROR "Qt's translations are missing: install qt6-translations-l10n")
        endif()
    endif()
    foreach(qm IN LISTS qm_files)
        get_filename_component(file ${qm} NAME)
        set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS ${file})
    endforeach()
    qt_add_resources(${target} ${resource} PREFIX /i18n FILES ${qm_files})
endfunction()

# vantrel_add_page_translations(OUTPUT) writes the web page's own texts
# (web/page.js) in every language, from the same .ts files, into OUTPUT, a
# script that the page loads before its own (translations/page_texts.py).
function(vantrel_add_page_translations output)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(script ${PROJECT_SOURCE_DIR}/translations/page_texts.py)
    add_custom_command(OUTPUT ${output}
        COMMAND Python3::Interpreter ${script} ${output} ${VANTREL_TS_FILES}
        DEPENDS ${script} ${VANTREL_TS_FILES} VERBATIM)
    add_custom_target(vantrel_page_translations ALL DEPENDS ${output})
endfunction()
