# Every walkthrough is played into its level's bundle of hints. The lab holds the level scripts, so a change to one of
# them bakes again as well.
file(GLOB walkthroughs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/levels/*/walkthrough.txt)
file(GLOB_RECURSE kit CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/kit/*.lua)
set(interface ${PROJECT_SOURCE_DIR}/content/screens/game_ui.lua)

set(bundles)
foreach(walkthrough IN LISTS walkthroughs)
    cmake_path(GET walkthrough PARENT_PATH folder)
    cmake_path(GET folder FILENAME id)
    file(GLOB scene CONFIGURE_DEPENDS ${folder}/*.lua)
    set(bundle ${PROJECT_BINARY_DIR}/baked/Hints/Vellaro4hints${id}.bundle)
    add_custom_command(
        OUTPUT ${bundle}
        COMMAND vellaro-lab hints ${id}
        DEPENDS vellaro-lab ${walkthrough} ${scene} ${kit} ${interface}
        COMMENT "Baking the hints of level ${id}")
    list(APPEND bundles ${bundle})
endforeach()
add_custom_target(hints ALL DEPENDS ${bundles})
add_dependencies(hints sounds)
add_dependencies(game hints)
