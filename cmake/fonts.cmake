# The fonts come from the system's packages, and are copied to where the programs look for what the build baked.
foreach(font Quicksand-Medium.ttf Quicksand-Bold.ttf FontAwesome.otf)
    find_file(FONT_${font} ${font} REQUIRED
        PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
        PATH_SUFFIXES share/fonts/truetype/quicksand share/fonts/opentype/font-awesome)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/baked/fonts/${font} COPYONLY)
endforeach()
