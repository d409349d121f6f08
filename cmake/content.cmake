# The sources under content/ are compiled into a folder beside the executable. Each tool under tools/ adds its share.
set(CONTENT_SOURCE_DIR ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(ASSET_DIR ${CONTENT_DIR}/Assets/ABAssets)

file(MAKE_DIRECTORY ${ASSET_DIR})
add_custom_target(content ALL)

# add_content(<name> <output>...) makes the outputs of custom commands part of `content`.
function(add_content name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(content ${name})
endfunction()
