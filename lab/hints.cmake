# Every walkthrough is played into its level's bundle of hints. A bundle is baked again when the lab's program changes in
# anything but the scripts of the other levels: no level includes another's files, so a change to one script bakes only
# its own level again, and a change to anything they share bakes them all.
file(GLOB walkthroughs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/levels/*/walkthrough.txt)
file(GLOB_RECURSE kit CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/kit/*.lua)
set(interface ${PROJECT_SOURCE_DIR}/content/screens/game_ui.lua)

set(shared $<TARGET_OBJECTS:platform> $<TARGET_OBJECTS:engine> $<TARGET_OBJECTS:frontend> $<TARGET_OBJECTS:puzzles>
           $<TARGET_OBJECTS:lab> $<TARGET_OBJECTS:vellaro-lab> $<FILTER:$<TARGET_OBJECTS:levels>,EXCLUDE,/level[0-9]+/>)
set(bundles)
foreach(walkthrough IN LISTS walkthroughs)
    cmake_path(GET walkthrough PARENT_PATH folder)
    cmake_path(GET folder FILENAME id)
    file(GLOB scene CONFIGURE_DEPENDS ${folder}/*.lua)
    set(bundle ${PROJECT_BINARY_DIR}/baked/Hints/Vellaro4hints${id}.bundle)
    add_custom_command(
        OUTPUT ${bundle}
        COMMAND vellaro-lab hints ${id}
        DEPENDS ${shared} $<FILTER:$<TARGET_OBJECTS:levels>,INCLUDE,/level${id}/> ${walkthrough} ${scene} ${kit}
                ${interface}
        COMMENT "Baking the hints of level ${id}")
    list(APPEND bundles ${bundle})
endforeach()
add_custom_target(hints ALL DEPENDS ${bundles})
# The program is linked before any bundle is baked, though a bundle waits only for the objects above.
add_dependencies(hints vellaro-lab sounds)
add_dependencies(game hints)
