# JUCE, Highway and the typeface. tools/setup fetches the first and the last into the user's cache folder.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(downloads "$ENV{XDG_CACHE_HOME}/brontel")
else()
    set(downloads "$ENV{HOME}/.cache/brontel")
endif()

set(BRONTEL_JUCE_DIR "${downloads}/juce-8.0.6" CACHE PATH "A JUCE 8 source tree")
set(BRONTEL_TYPEFACE "${downloads}/bai-jamjuree-0.4.1/BaiJamjuree-Medium.ttf" CACHE FILEPATH "BaiJamjuree-Medium.ttf")

if(NOT EXISTS "${BRONTEL_JUCE_DIR}/modules" OR NOT EXISTS "${BRONTEL_TYPEFACE}")
    message(FATAL_ERROR "JUCE or the typeface is missing. Run tools/setup, or set BRONTEL_JUCE_DIR and BRONTEL_TYPEFACE.")
endif()

find_package(hwy CONFIG REQUIRED)

# Debian's JUCE source comes without its own zlib, libpng and libjpeg. juceaide is built by a nested CMake run, which
# can only be told so through the environment.
if(NOT EXISTS "${BRONTEL_JUCE_DIR}/modules/juce_core/zip/zlib/zlib.h")
    set(system_codec_options JUCE_INCLUDE_ZLIB_CODE=0 JUCE_INCLUDE_PNGLIB_CODE=0 JUCE_INCLUDE_JPEGLIB_CODE=0)
    set(system_codecs z png jpeg)
    list(JOIN system_codec_options " -D" definitions)
    set(ENV{CXXFLAGS} "-g0 -D${definitions}")
    set(ENV{LDFLAGS} "-Wl,--no-as-needed -lz -lpng -ljpeg")
endif()

add_subdirectory("${BRONTEL_JUCE_DIR}" juce EXCLUDE_FROM_ALL SYSTEM)

# JUCE's modules would be compiled again into every target that links them. This library takes their sources over.
add_library(brontel_juce STATIC "${CMAKE_CURRENT_LIST_DIR}/JuceKeyboard.cpp")

foreach(module core events data_structures graphics gui_basics gui_extra opengl
        audio_basics audio_formats audio_processors dsp)
    get_target_property(sources juce_${module} INTERFACE_SOURCES)
    set_target_properties(juce_${module} PROPERTIES INTERFACE_SOURCES "")
    target_sources(brontel_juce PRIVATE ${sources})
    target_link_libraries(brontel_juce PUBLIC juce::juce_${module})
endforeach()

target_link_libraries(brontel_juce PUBLIC ${system_codecs})
target_compile_definitions(brontel_juce PUBLIC
    ${system_codec_options}
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1
    JUCE_MODAL_LOOPS_PERMITTED=1 # Only the tests run the message loop by hand.
    JUCE_PLUGINHOST_VST3=1
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

if(NOT MSVC)
    # Every failed JUCE assertion ends in this hook, in whichever library it fails.
    target_compile_definitions(brontel_juce PUBLIC "$<$<CONFIG:Debug>:JUCE_ANALYZER_NORETURN=if(__builtin_abort()$<COMMA>0){}>")
    target_compile_options(brontel_juce PRIVATE $<$<CONFIG:Debug>:-Og>)
endif()
