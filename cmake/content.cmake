# The sources under content/ are compiled into a folder beside the executable. Each tool under tools/ adds its share.
set(CONTENT_SOURCE_DIR ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(ASSET_DIR ${CONTENT_DIR}/Assets/ABAssets)

file(MAKE_DIRECTORY ${ASSET_DIR})
add_custom_target(content ALL)

# A cross build runs the content compilers of a build for the building machine, found in this folder. So does the
# build under the thread sanitizer, which would only slow them down and stop at the races inside librsvg's libraries.
set(HOST_TOOLS_DIR "" CACHE PATH "The build for the building machine whose content compilers this build runs")
if(CMAKE_CROSSCOMPILING OR HOST_TOOLS_DIR)
    set(USE_HOST_TOOLS ON)
endif()

# import_host_tool(<name>) stands for the compiler of that name.
function(import_host_tool name)
    if(NOT EXISTS ${HOST_TOOLS_DIR}/${name})
        message(FATAL_ERROR "This build needs ${name} built for this machine in HOST_TOOLS_DIR")
    endif()
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${HOST_TOOLS_DIR}/${name})
endfunction()

# add_content(<name> <output>...) makes the outputs of custom commands part of `content`.
function(add_content name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(content ${name})
endfunction()
