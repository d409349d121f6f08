add_custom_target(check_layers ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers
    COMMENT "Checking that includes point down the layers")

add_custom_target(format COMMAND ${PROJECT_SOURCE_DIR}/scripts/format)

add_custom_target(tidy
    COMMAND run-clang-tidy-16 -quiet -p ${PROJECT_BINARY_DIR} "^${PROJECT_SOURCE_DIR}/(src|tools)/"
    USES_TERMINAL VERBATIM)
add_dependencies(tidy prelude)
