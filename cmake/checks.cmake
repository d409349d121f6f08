add_custom_target(check_layers ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers
    COMMENT "Checking that includes point down the layers")

# What the compiler made of the rules, for the math that no text search sees: run again whenever an object changes.
set(rule_objects)
foreach(target IN ITEMS engine_core engine foundation records base game screens box2d balance game_support)
    if(TARGET ${target})
        list(APPEND rule_objects $<TARGET_OBJECTS:${target}>)
    endif()
endforeach()
add_custom_command(OUTPUT rule_symbols.checked
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-rule-symbols ${CMAKE_NM} ${rule_objects}
    COMMAND ${CMAKE_COMMAND} -E touch rule_symbols.checked
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/check-rule-symbols ${rule_objects}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Checking that the rules' objects take no inexact math from the C library"
    COMMAND_EXPAND_LISTS VERBATIM)
add_custom_target(check_rule_symbols ALL DEPENDS rule_symbols.checked)

add_custom_target(format COMMAND ${PROJECT_SOURCE_DIR}/scripts/format)

add_custom_target(tidy
    COMMAND run-clang-tidy-16 -quiet -p ${PROJECT_BINARY_DIR} "^${PROJECT_SOURCE_DIR}/(src|tools)/"
    USES_TERMINAL VERBATIM)
add_dependencies(tidy prelude)
