# What the lab proves of every level that has a folder. `ctest -R Level111` runs one level's share.
function(add_level_test id name)
    add_test(NAME Level${id}.${name} COMMAND vellaro-lab ${ARGN})
endfunction()

file(GLOB scenes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/levels/*/scene.lua)
foreach(scene IN LISTS scenes)
    cmake_path(GET scene PARENT_PATH folder)
    cmake_path(GET folder FILENAME id)
    add_level_test(${id} SceneIsSound check ${id})
    add_level_test(${id} SurvivesTheMonkey monkey ${id} --frames 4500)
    # The hints' rules watch for new walkthroughs.
    if(EXISTS ${folder}/walkthrough.txt)
        add_level_test(${id} Walks walk ${id})
        add_level_test(${id} WalksWithRestores walk ${id} --resume)
        add_level_test(${id} WalksOnATallScreen walk ${id} --size 1080x2340)
        add_level_test(${id} FliesClearOfScenery flights ${id})
        add_level_test(${id} HintsPlay hints ${id} --verify)
    endif()
    # Other ways through the level, such as to a second ending.
    file(GLOB others CONFIGURE_DEPENDS ${folder}/walkthrough_*.txt)
    foreach(other IN LISTS others)
        cmake_path(GET other STEM way)
        add_level_test(${id} Walks.${way} walk ${id} --file ${other})
        add_level_test(${id} WalksWithRestores.${way} walk ${id} --file ${other} --resume)
    endforeach()
endforeach()

add_test(NAME Campaign.Walks COMMAND vellaro-lab walk campaign)
# The first three episodes, each one level after another in their order of play, with one progress file.
foreach(episode IN ITEMS 1 2 3)
    add_test(NAME Episode${episode}.Walks COMMAND vellaro-lab walk episode${episode})
    set_tests_properties(Episode${episode}.Walks PROPERTIES PASS_REGULAR_EXPRESSION
                         "episode ${episode}: finished, 20/20 levels, 60/60 notes")
endforeach()
