# Run by `cmake --install`: copies `bundle` to where hosts look for it, or below the prefix when there is one, and
# creates the preset folder, which the plug-in never does itself.

if(WIN32)
    file(TO_CMAKE_PATH "$ENV{CommonProgramW6432}" data_folder)
    set(plugin_folder "${data_folder}/VST3")
else()
    set(data_folder "$ENV{XDG_DATA_HOME}")
    set(plugin_folder "$ENV{HOME}/.vst3")

    if(NOT data_folder MATCHES "^/")
        set(data_folder "$ENV{HOME}/.local/share")
    endif()
endif()

if(CMAKE_INSTALL_PREFIX)
    set(plugin_folder "${CMAKE_INSTALL_PREFIX}/lib/vst3")
endif()

file(INSTALL "${bundle}" DESTINATION "${plugin_folder}" USE_SOURCE_PERMISSIONS)
file(INSTALL DESTINATION "${data_folder}/Orvane Audio/Brontel/Presets" TYPE DIRECTORY FILES "")
