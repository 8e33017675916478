#pragma once

#include <cstdlib>
#include <filesystem>

/// Gives the process a home folder of its own, which keeps presets and settings away from the user's.
class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (mkdtemp (path.data()) == nullptr)
            throw std::system_error (errno, std::generic_category(), path);

        setenv ("HOME", path.c_str(), 1);
        setenv ("XDG_DATA_HOME", (path + "/.local/share").c_str(), 1);
        setenv ("XDG_CONFIG_HOME", (path + "/.config").c_str(), 1);
    }

    ~TemporaryHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all (path, ignored);
    }

    void clear()
    {
        std::filesystem::remove_all (path);
        std::filesystem::create_directory (path);
    }

private:
    std::string path = std::filesystem::temp_directory_path() / "brontel-home-XXXXXX";
};
