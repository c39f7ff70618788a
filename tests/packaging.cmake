# Packaging: the icon and version data of the Windows executable, and what carries them on Linux:
# the desktop entry, the metainfo file and the icon theme images, installed.
#
# Run as a script (cmake -P) this file is the check of an installed tree; see the end.

if(NOT CMAKE_SCRIPT_MODE_FILE)

# The tools these tests run; tools/setup-debian.sh installs them.
find_program(ZODIAC_WINDRES NAMES i686-w64-mingw32-windres REQUIRED) # binutils-mingw-w64-i686
find_program(ZODIAC_CPP NAMES cpp REQUIRED)
find_program(ZODIAC_DESKTOP_FILE_VALIDATE NAMES desktop-file-validate REQUIRED) # desktop-file-utils
find_program(ZODIAC_APPSTREAMCLI NAMES appstreamcli REQUIRED) # appstream

set(assets ${PROJECT_SOURCE_DIR}/assets)

target_compile_definitions(tst_version_block PRIVATE
    ZODIAC_WINDRES="${ZODIAC_WINDRES}"
    ZODIAC_CPP="${ZODIAC_CPP}"
    ZODIAC_VERSION_RC="${ZODIAC_VERSION_RC}"
    ZODIAC_ICON_FILE="${assets}/icon.ico")

target_compile_definitions(tst_icon PRIVATE
    ZODIAC_ICON_FILE="${assets}/icon.ico"
    ZODIAC_ASSETS_DIR="${assets}"
    ZODIAC_THEME_DIR="${ZODIAC_THEME_DIR}"
    ZODIAC_APP_ID="${ZODIAC_APP_ID}"
    ZODIAC_MAKE_ICON="$<TARGET_FILE:make_icon>")
add_dependencies(tst_icon make_icon icon_theme_images)

# The standard validators; hints pass, warnings fail.
add_test(NAME desktop_entry_validates
    COMMAND ${ZODIAC_DESKTOP_FILE_VALIDATE} ${assets}/${ZODIAC_APP_ID}.desktop)
set_tests_properties(desktop_entry_validates PROPERTIES FAIL_REGULAR_EXPRESSION "warning|error")
add_test(NAME metainfo_validates
    COMMAND ${ZODIAC_APPSTREAMCLI} validate --no-net ${ZODIAC_METAINFO})

# The real install into a scratch prefix, then what landed there.
set(prefix ${CMAKE_CURRENT_BINARY_DIR}/packaging-install)
string(JOIN "," sizes ${ZODIAC_ICON_SIZES}) # a list would not survive add_test
add_test(NAME packaging_install
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${prefix}
            -DAPP_ID=${ZODIAC_APP_ID} -DEXECUTABLE=$<TARGET_FILE_NAME:zodiac>
            -DICON_SIZES=${sizes} -DTHEME_DIR=${ZODIAC_THEME_DIR}
            -P ${CMAKE_CURRENT_LIST_FILE})
set_tests_properties(packaging_install PROPERTIES FIXTURES_SETUP packaging_installed)
# The metainfo file beside its desktop entry, as software centres read them.
add_test(NAME packaging_installed_metainfo_validates
    COMMAND ${ZODIAC_APPSTREAMCLI} validate-tree --no-net ${prefix})
set_tests_properties(packaging_installed_metainfo_validates PROPERTIES FIXTURES_REQUIRED packaging_installed)

return()
endif()

# ---- Script mode: install into PREFIX and check the tree.

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

# The program is one file; beside it only its desktop integration.
set(applications share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(expected bin/${EXECUTABLE} ${applications} ${metainfo})
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed files:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# Desktop entry: one line for each key, in its [Desktop Entry] group.
file(STRINGS ${PREFIX}/${applications} lines ENCODING UTF-8)
list(GET lines 0 group)
if(NOT group STREQUAL "[Desktop Entry]")
    message(FATAL_ERROR "${applications} starts with ${group}")
endif()
foreach(line IN ITEMS "Type=Application" "Version=1.4" "Name=Karvenox" "Name[zh_TW]=霓光手札"
                      "Exec=${EXECUTABLE}" "Icon=${APP_ID}" "Terminal=false")
    list(FIND lines "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${applications} lacks the line ${line}")
    endif()
endforeach()
if(NOT EXISTS ${PREFIX}/bin/${EXECUTABLE} OR IS_DIRECTORY ${PREFIX}/bin/${EXECUTABLE})
    message(FATAL_ERROR "Exec names no installed program")
endif()

# Metainfo: the version block's values, and the same identifier and icon as the desktop entry.
file(READ ${PREFIX}/${metainfo} xml)
foreach(element IN ITEMS "<id>${APP_ID}</id>" "<name>Karvenox</name>" "<name xml:lang=\"zh-TW\">霓光手札</name>"
                         "<developer_name>oxr</developer_name>" "<icon type=\"stock\">${APP_ID}</icon>"
                         "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                         "<release version=\"1.00\"")
    string(FIND "${xml}" "${element}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${metainfo} lacks ${element}")
    endif()
endforeach()
string(REGEX MATCHALL "<release " releases "${xml}")
list(LENGTH releases count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${metainfo} names ${count} releases, not the one")
endif()

# Icon theme: the images made at build time, PNG with an alpha channel, of their directory's size.
foreach(size IN LISTS ICON_SIZES)
    set(image share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PREFIX}/${image}
                            ${THEME_DIR}/${size}x${size}/apps/${APP_ID}.png RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${image} is not the image made at build time")
    endif()
    # Signature, IHDR length and name, width, height, bit depth 8 and colour type 6 (RGBA).
    file(READ ${PREFIX}/${image} header LIMIT 26 HEX)
    string(SUBSTRING "${header}" 0 32 start)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    string(SUBSTRING "${header}" 48 4 format)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT start STREQUAL "89504e470d0a1a0a0000000d49484452" OR NOT width EQUAL size OR NOT height EQUAL size
       OR NOT format STREQUAL "0806")
        message(FATAL_ERROR "${image} is not an RGBA PNG of ${size} x ${size}: ${header}")
    endif()
endforeach()
