# One library for each layer, from the bottom up. scripts/check-layers holds the includes to the same order.

# All of the project's code is compiled with the same flags, so that one precompiled header serves it.
add_library(prelude OBJECT cmake/prelude.cpp)
target_include_directories(prelude PUBLIC src)
target_link_libraries(prelude PUBLIC fmt::fmt glm::glm)
target_precompile_headers(prelude PRIVATE cmake/prelude.h)

function(use_prelude target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${target} REUSE_FROM prelude)
endfunction()

function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;EXCLUDE;ABOVE")
    list(TRANSFORM layer_FOLDERS REPLACE "(.+)" "src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS})
    if(layer_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "/src/(${layer_EXCLUDE})")
    endif()
    add_library(${name} STATIC ${sources} cmake/prelude.cpp)
    use_prelude(${name})
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm ${layer_ABOVE})
    # A static library does not need those below it in order to be built.
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# The engine's core is a library of its own so that the content tools need no more than that.
add_layer(engine_core FOLDERS engine/core engine/storage)
add_layer(engine FOLDERS engine EXCLUDE "engine/core/|engine/storage/" ABOVE engine_core)
add_layer(foundation FOLDERS foundation ABOVE engine)
# So are the table records, for the table compiler. Only their manager needs the foundation.
add_layer(records FOLDERS config EXCLUDE "config/config_manager" ABOVE engine_core)
add_layer(base FOLDERS gas/general gas/runtime ABOVE foundation records)
target_sources(base PRIVATE src/config/config_manager.cpp)
add_layer(ui_framework FOLDERS ui/framework ui/dialogs ABOVE base)
add_layer(game FOLDERS game gas/game services ABOVE ui_framework)
add_layer(screens FOLDERS ui EXCLUDE "ui/framework/|ui/dialogs/" ABOVE game)
add_layer(app FOLDERS app EXCLUDE "app/main.cpp" ABOVE screens)

target_link_libraries(engine_core PRIVATE spdlog::spdlog yaml-cpp nlohmann_json::nlohmann_json PkgConfig::Pcre2)
target_link_libraries(engine PRIVATE box2d::box2d PkgConfig::Platform)
set_source_files_properties(src/services/version.cpp PROPERTIES COMPILE_DEFINITIONS TARNHOLM_VERSION="${PROJECT_VERSION}")
