# Targets are described by folder. The arguments of all three functions:
#   FOLDERS  folders (or single files) to compile      EXCEPT  paths to leave out
#   LAYERS   our own libraries that the target uses    PUBLIC, PRIVATE  other libraries

set(QUORVAL_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

macro(_quorval_find_sources)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;LAYERS;PUBLIC;PRIVATE" ${ARGN})
    set(sources "")
    foreach(path ${ARG_FOLDERS})
        if(NOT path MATCHES "\\.cpp$")
            string(APPEND path "/*.cpp")
        endif()
        file(GLOB_RECURSE found RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${path})
        list(APPEND sources ${found})
    endforeach()
    foreach(path ${ARG_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^${path}")
    endforeach()
    if(NOT sources)
        return()
    endif()
endmacro()

macro(_quorval_configure name)
    target_include_directories(${name} PRIVATE src .)
    foreach(layer ${ARG_LAYERS})
        if(TARGET ${layer})
            target_link_libraries(${name} PRIVATE ${layer})
        endif()
    endforeach()
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    list(LENGTH sources count)
    if(count GREATER 3)
        target_precompile_headers(${name} PRIVATE ${QUORVAL_COMMON_HEADERS} ${extraHeaders})
    endif()
endmacro()

# An object library, because behaviours register themselves and an archive would drop those that nothing names.
function(quorval_library name)
    _quorval_find_sources(${ARGN})
    add_library(${name} OBJECT ${sources})
    _quorval_configure(${name})
endfunction()

function(quorval_program name)
    _quorval_find_sources(${ARGN})
    add_executable(${name} ${sources})
    _quorval_configure(${name})
endfunction()

include(GoogleTest)
function(quorval_tests name)
    set(extraHeaders <gtest/gtest.h> <gmock/gmock.h>)
    quorval_program(${name} FOLDERS tests/support ${ARGN} PRIVATE GTest::gtest GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
