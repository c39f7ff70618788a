# The icon's generator, built only when asked for.
add_executable(make_icon EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/make_icon.cpp)

# Writes assets/icon.ico and the raw images that assets/version.rc.in embeds afresh:
# cmake --build <build> --target icon
add_custom_target(icon
    COMMAND $<TARGET_FILE:make_icon> ${PROJECT_SOURCE_DIR}/assets
    DEPENDS make_icon
    COMMENT "Drawing the icon into ${PROJECT_SOURCE_DIR}/assets"
    VERBATIM)
