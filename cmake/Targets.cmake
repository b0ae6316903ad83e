# How a folder becomes a target. A new source file is picked up without being listed.

include(GoogleTest)

function(brevanta_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# brevanta_library(name FOLDERS folder... [PUBLIC library...] [PRIVATE library...]) leaves out a main.cpp.
function(brevanta_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    brevanta_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC sanitizers ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# brevanta_tests(folder library...) makes the program <folder>_tests from a folder of tests/.
function(brevanta_tests folder)
    brevanta_sources(sources ${folder})
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    if("test_support" IN_LIST ARGN)
        target_precompile_headers(${folder}_tests REUSE_FROM test_support)
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# Reading the same library headers again is most of a compile, so they are precompiled.
set(BREVANTA_COMMON_HEADERS
    <algorithm> <array> <bitset> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <span> <stdexcept> <string> <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp>
    <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
