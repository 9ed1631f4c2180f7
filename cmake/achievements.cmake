# The identifiers under which the game service knows the achievements. A store's build sets its own, for example with
# -DVELLARO_ACHIEVEMENT_FIRST_STEPS=...
foreach(name FIRST_STEPS JUNIOR_EXPLORER MASTER_EXPLORER SECRET_NOTE ALL_NOTES CLUMSY MASTER_OF_DESTRUCTION TOURIST
        ANNOYING_TOURIST SECRET_LEVEL)
    string(TOLOWER ${name} identifier)
    set(VELLARO_ACHIEVEMENT_${name} ${identifier} CACHE STRING "The game service's identifier of this achievement")
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/engine/progress/achievements.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS VELLARO_ACHIEVEMENT_${name}="${VELLARO_ACHIEVEMENT_${name}}")
endforeach()
