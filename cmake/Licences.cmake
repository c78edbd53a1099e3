# What a build for another platform ships beside the program: the licence
# texts of what it contains, and how the Qt inside it was built.

# vantrel_install_licences("FROM|TO" ...): each text FROM, from the Debian
# package the shipped file comes from, installed as licences/TO.
function(vantrel_install_licences)
    foreach(entry ${ARGN})
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 from)
        list(GET entry 1 to)
        if(NOT EXISTS "${from}")
            message(FATAL_ERROR "licence text ${from} missing")
        endif()
        install(FILES ${from} DESTINATION licences RENAME ${to})
    endforeach()
endfunction()

# VANTREL_QT_BUILD: how Qt was built, as the script that built it recorded.
set(VANTREL_QT_BUILD "Qt ${Qt6_VERSION}, build options not recorded.")
if(EXISTS "${QT6_INSTALL_PREFIX}/vantrel-qt-build.txt")
    file(READ "${QT6_INSTALL_PREFIX}/vantrel-qt-build.txt" VANTREL_QT_BUILD)
    string(STRIP "${VANTREL_QT_BUILD}" VANTREL_QT_BUILD)
endif()
