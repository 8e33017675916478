# One static library for each source folder, and `brontel`, which stands for all of them.

set(BRONTEL_JUCE_HEADERS
    <juce_audio_processors/juce_audio_processors.h>
    <juce_dsp/juce_dsp.h>
    <juce_opengl/juce_opengl.h>)

# Gives a target of our own the include root, JUCE and the warnings.
function(brontel_own_code target)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_compile_options(${target} PRIVATE ${BRONTEL_WARNINGS})
    target_link_libraries(${target} PRIVATE brontel_juce brontel_resources hwy::hwy)
endfunction()

# Precompiles headers once, for the targets that name `target` after REUSE_FROM.
function(brontel_add_precompiled_headers target)
    file(CONFIGURE OUTPUT "${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    brontel_own_code(${target})
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

file(GLOB pictures CONFIGURE_DEPENDS resources/*.png resources/*.jpg)
juce_add_binary_data(brontel_resources SOURCES ${pictures} "${BRONTEL_TYPEFACE}")

brontel_add_precompiled_headers(brontel_headers ${BRONTEL_JUCE_HEADERS})

add_library(brontel INTERFACE)
target_include_directories(brontel INTERFACE "${PROJECT_SOURCE_DIR}")

foreach(folder platform framework kernel/dsp kernel product gl gui editor dialogs)
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)

    if(name STREQUAL "kernel")
        list(FILTER sources EXCLUDE REGEX "/kernel/dsp/")
    endif()

    add_library(brontel_${name} STATIC ${sources})
    brontel_own_code(brontel_${name})
    list(APPEND libraries brontel_${name})

    if(name STREQUAL "dsp")
        # The vector loops are of no use unoptimised, even in a debug build, and GCC vectorises plain loops from -O3.
        target_compile_options(brontel_${name} PRIVATE $<$<NOT:$<CXX_COMPILER_ID:MSVC>>:-O3>)
    else()
        target_precompile_headers(brontel_${name} REUSE_FROM brontel_headers)
    endif()
endforeach()

# It asks JUCE for declarations that the precompiled headers leave out.
set_source_files_properties(platform/WindowEvents.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

# The kernel reads its processor, the processor creates the editor and the editor opens its dialogs.
if(LINUX)
    set(libraries "$<LINK_GROUP:RESCAN,${libraries}>")
endif()

target_link_libraries(brontel INTERFACE "${libraries}" brontel_juce brontel_resources hwy::hwy)
