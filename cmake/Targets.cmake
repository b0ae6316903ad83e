# How a folder becomes a target. A new source file is picked up without being listed.

include(GoogleTest)

function(brevanta_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Compiles the sources of each folder as one, which is several times quicker than one by one. So the private
# names of a file, constants too, must be unique within its folder. A big folder is split by the files' names.
function(brevanta_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${BREVANTA_UNITY} UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        cmake_path(GET path PARENT_PATH folder)
        file(GLOB neighbours ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(LENGTH neighbours count)
        string(MD5 hash ${path})
        string(SUBSTRING ${hash} 0 4 hash)
        math(EXPR share "0x${hash} % (1 + ${count} / 12)")
        string(MAKE_C_IDENTIFIER ${folder}_${share} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# brevanta_library(name FOLDERS folder... [PUBLIC library...] [PRIVATE library...]) leaves out a main.cpp.
function(brevanta_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    brevanta_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    brevanta_compile_by_folder(${name} ${sources})
    target_link_libraries(${name} PUBLIC sanitizers ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# brevanta_tests(folder library...) makes the program <folder>_tests from a folder of tests/.
function(brevanta_tests folder)
    brevanta_sources(sources ${folder})
    add_executable(${folder}_tests ${sources})
    brevanta_compile_by_folder(${folder}_tests ${sources})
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
