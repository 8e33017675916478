# What holds for everything that is compiled here, JUCE included.

set(BRONTEL_SANITIZE "" CACHE STRING "Sanitisers to build with, as for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

if(MSVC)
    set(BRONTEL_WARNINGS /W4 /WX)
else()
    set(BRONTEL_WARNINGS -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor
        -Wsuggest-override -Wno-missing-field-initializers -Werror)

    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # The first lets ccache serve precompiled headers. Without the second, libstdc++ 12 warns about its own code.
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -U__DEPRECATED)
    endif()

    # A master must sound the same on every processor, and only some have fused multiply-add, so the compiler fuses no
    # multiply and add. Highway's MulAdd and its math library fuse wherever the processor can, whatever this says, so
    # the engine uses neither (see the architecture's note on arithmetic).
    add_compile_options(-ffp-contract=off)

    # Programs too, in place of -fPIE, since they share precompiled headers with libraries.
    add_compile_options(-fPIC)
endif()

if(BRONTEL_SANITIZE)
    add_compile_options(-fsanitize=${BRONTEL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BRONTEL_SANITIZE})
endif()

# JUCE numbers discrete channels beyond the last name in their enumeration.
if(BRONTEL_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize=enum)
endif()
