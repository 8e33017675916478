#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <filesystem>

namespace
{
/// Keeps presets and settings that a test writes away from the user's own, and from every other test's.
class TemporaryHome : public testing::EmptyTestEventListener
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

    void OnTestEnd (const testing::TestInfo&) override
    {
        std::filesystem::remove_all (path);
        std::filesystem::create_directory (path);
    }

    ~TemporaryHome() override
    {
        std::error_code ignored;
        std::filesystem::remove_all (path, ignored);
    }

private:
    std::string path = std::filesystem::temp_directory_path() / "brontel-home-XXXXXX";
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (std::make_unique<TemporaryHome>().release());

    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    return RUN_ALL_TESTS();
}
