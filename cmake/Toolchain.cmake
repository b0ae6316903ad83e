# Language level, warnings, and the tools that make the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The programs find their assets at ../share/brevanta, in the build folder as when installed.
set(BREVANTA_ASSET_DIR ${PROJECT_BINARY_DIR}/share/brevanta)

# Designated initialisers leave fields at their defaults on purpose; g++ 12 sees overlapping copies in
# std::string that are not there, and takes a source that is compiled with its folder for a header.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -Wno-restrict -Wno-subobject-linkage)

find_program(CCACHE ccache)
if(CCACHE)
    # The settings that ccache needs to work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Linking this builds a target under the chosen sanitizers.
add_library(sanitizers INTERFACE)
if(BREVANTA_SANITIZE)
    target_compile_options(sanitizers INTERFACE -fsanitize=${BREVANTA_SANITIZE} -fno-sanitize-recover=all
                                                -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE -fsanitize=${BREVANTA_SANITIZE})
endif()

# Editors look for the compile commands at the top. The first build folder to be configured supplies them.
if(CMAKE_EXPORT_COMPILE_COMMANDS AND NOT EXISTS ${PROJECT_SOURCE_DIR}/compile_commands.json)
    file(CREATE_LINK ${PROJECT_BINARY_DIR}/compile_commands.json ${PROJECT_SOURCE_DIR}/compile_commands.json SYMBOLIC)
endif()
