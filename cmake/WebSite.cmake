# What a school's web server gets (`cmake --install` into a folder that
# scripts/web zips): the page, the program as WebAssembly with the
# JavaScript that starts it, the web app manifest with its icons, the
# service worker that keeps the files for use without a network, a README and
# the licences. Plain files: any web server serves them as they are.
set(VANTREL_WEB_SOURCE ${PROJECT_SOURCE_DIR}/web)

# The files the page needs to run, which the service worker keeps.
set(VANTREL_WEB_FILES index.html page.css page.js translations.js manifest.webmanifest
    icon.svg icon-180.png icon-192.png icon-512.png vantrel.js vantrel.wasm)

# The page's own texts in every language, from the program's .ts files.
include(${PROJECT_SOURCE_DIR}/cmake/Translations.cmake)
vantrel_add_page_translations(${PROJECT_BINARY_DIR}/translations.js)
install(FILES ${PROJECT_BINARY_DIR}/translations.js DESTINATION .)

install(FILES ${VANTREL_WEB_SOURCE}/index.html ${VANTREL_WEB_SOURCE}/page.css
    ${VANTREL_WEB_SOURCE}/page.js ${VANTREL_WEB_SOURCE}/manifest.webmanifest
    ${VANTREL_WEB_SOURCE}/icon-180.png ${VANTREL_WEB_SOURCE}/icon-192.png
    ${VANTREL_WEB_SOURCE}/icon-512.png
    DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.vantrel.Vantrel.svg DESTINATION . RENAME icon.svg)
install(FILES $<TARGET_FILE_DIR:vantrel>/vantrel.js $<TARGET_FILE_DIR:vantrel>/vantrel.wasm
    DESTINATION .)

# The service worker names the files and a version made from their contents.
install(CODE "
    set(files \"${VANTREL_WEB_FILES}\")
    set(listed)
    set(contents)
    foreach(file IN LISTS files)
        file(SHA256 \"\${CMAKE_INSTALL_PREFIX}/\${file}\" hash)
        string(APPEND contents \"\${file} \${hash}\\n\")
        list(APPEND listed \"'\${file}'\")
    endforeach()
    string(SHA256 VERSION \"\${contents}\")
    string(SUBSTRING \"\${VERSION}\" 0 16 VERSION)
    list(JOIN listed \", \" FILES)
    configure_file(\"${VANTREL_WEB_SOURCE}/sw.js.in\" \"\${CMAKE_INSTALL_PREFIX}/sw.js\" @ONLY)
")

# The licences, from the Debian packages the files come from.
include(${PROJECT_SOURCE_DIR}/cmake/Licences.cmake)
vantrel_install_licences(
    "${PROJECT_SOURCE_DIR}/LICENSE|Vantrel.txt"
    "/usr/share/doc/qt6-base-dev-tools/copyright|Qt.txt"
    "/usr/share/common-licenses/LGPL-3|LGPL-3.txt"
    "/usr/share/common-licenses/GPL-3|GPL-3.txt"
    "/usr/share/doc/emscripten/copyright|Emscripten.txt"
    "/usr/share/doc/fonts-dejavu-core/copyright|DejaVu-fonts.txt"
    "/usr/share/doc/fonts-liberation2/copyright|Liberation-fonts.txt")

execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
    OUTPUT_STRIP_TRAILING_WHITESPACE)
set(VANTREL_EMSCRIPTEN_VERSION "${CMAKE_CXX_COMPILER_VERSION}")
if(EXISTS "${emscripten_root}/emscripten-version.txt")
    file(READ "${emscripten_root}/emscripten-version.txt" VANTREL_EMSCRIPTEN_VERSION)
    string(STRIP "${VANTREL_EMSCRIPTEN_VERSION}" VANTREL_EMSCRIPTEN_VERSION)
    string(REPLACE "\"" "" VANTREL_EMSCRIPTEN_VERSION "${VANTREL_EMSCRIPTEN_VERSION}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/web/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
