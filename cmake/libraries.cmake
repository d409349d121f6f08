find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
# Box2D is built from its source with the flags of toolchain.cmake: the rules depend on the bits of its distances.
add_subdirectory(third_party/box2d)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 fontconfig libzstd libunibreak libcurl imgui)
# Their feature macros are implied already, and would clash with the precompiled header's.
set_target_properties(PkgConfig::Platform PROPERTIES INTERFACE_COMPILE_OPTIONS "")
