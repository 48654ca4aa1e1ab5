# The engine library with the libraries that it uses, as the game and the fuzz targets build it.
# Include it after Toolchain.cmake.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
# Pictures are read and written with it alone: a picture stored with a palette keeps it, with its alpha, until it
# reaches the device, and no decoder of other kinds of picture is loaded at start-up.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# The engine mixes its sounds itself, on SDL's output; this decodes them.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile)
find_package(nlohmann_json REQUIRED)
# Portable vectors, which the fill is written over once and built for each instruction set; the library says at run
# time which of them the processor runs.
pkg_check_modules(HWY REQUIRED IMPORTED_TARGET libhwy)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH engine_root)
sources_in(engine_sources ${engine_root}/engine)
add_library(engine STATIC ${engine_sources})
target_include_directories(engine PUBLIC ${engine_root})
target_link_libraries(engine PRIVATE
    PkgConfig::SDL PkgConfig::PLIST PkgConfig::PNG PkgConfig::VORBIS PkgConfig::HWY nlohmann_json::nlohmann_json)
# It includes itself once for each instruction set, so it is compiled alone, never in a batch with its folder.
set_source_files_properties(${engine_root}/engine/render/fill/Span.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_precompile_headers(engine PRIVATE ${COMMON_HEADERS})
