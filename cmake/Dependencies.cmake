find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 fontconfig)
# Finds where a line of Thai may break, from a dictionary of the language.
pkg_check_modules(THAI REQUIRED IMPORTED_TARGET libthai)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib openssl)
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)

# Stack traces: Debian's header-only unwinder, naming the calls through the debugging-data reader.
pkg_check_modules(DW REQUIRED IMPORTED_TARGET libdw)
find_path(BACKWARD_INCLUDE backward.hpp REQUIRED)
add_library(backward INTERFACE)
target_include_directories(backward SYSTEM INTERFACE ${BACKWARD_INCLUDE})
target_link_libraries(backward INTERFACE PkgConfig::DW)

# Debian ships Recast with neither a CMake package nor a pkg-config file.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(recast INTERFACE Recast Detour)

# The libraries' own flags would make each target's code differ from the shared precompiled header.
foreach(library SDL FONTS HTTPLIB)
    set_property(TARGET PkgConfig::${library} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()
list(FILTER HTTPLIB_CFLAGS_OTHER INCLUDE REGEX "^-D")
set_property(TARGET PkgConfig::HTTPLIB PROPERTY INTERFACE_COMPILE_OPTIONS ${HTTPLIB_CFLAGS_OTHER})
