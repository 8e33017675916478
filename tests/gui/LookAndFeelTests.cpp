/*
 * Checks the shared look and feel without opening a window: components are painted into snapshots
 * and examined pixel by pixel. Constructing the fixture's member is enough to make it JUCE's
 * default, which is why the group component below needs no explicit look and feel.
 */
#include "BinaryData.h"
#include "gui/base/LookAndFeelCommons.h"
#include "tests/support/TestDesktop.h"

#include <gtest/gtest.h>

using namespace TestDesktop;

namespace
{
class LookAndFeelTest : public testing::Test
{
protected:
    static juce::Image paint (juce::Component& component, int width, int height)
    {
        component.setSize (width, height);
        return component.createComponentSnapshot (component.getLocalBounds());
    }

    OV::LookAndFeelCommons lookAndFeel { nullptr, BinaryData::BaiJamjureeMedium_ttf,
                                         static_cast<size_t> (BinaryData::BaiJamjureeMedium_ttfSize) };
};
} // namespace

TEST_F (LookAndFeelTest, BecomesTheDefaultAndUsesTheEmbeddedTypefaceButForHints)
{
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &lookAndFeel);
    EXPECT_TRUE (lookAndFeel.getPopupMenuFont().getTypefacePtr()->getName().startsWith ("Bai Jamjuree"));
    EXPECT_NEAR (lookAndFeel.getPopupMenuFont().getHeightInPoints(), 14.0f, 0.01f);
    EXPECT_EQ (lookAndFeel.hintFont.getTypeface(), nullptr);
}

TEST_F (LookAndFeelTest, OnlyAGroupWithATitleHasAFrame)
{
    juce::GroupComponent group;
    group.setColour (juce::GroupComponent::outlineColourId, juce::Colours::red);
    // The outline colour is set, yet without a title no red may appear.
    EXPECT_TRUE (findColour (paint (group, 120, 60), juce::Colours::red).isEmpty());

    group.setText ("Title");
    group.setTextLabelPosition (juce::Justification::right);
    const auto framed = paint (group, 120, 60);
    // Red reaching every edge shows that the frame encloses the whole component.
    EXPECT_EQ (findColour (framed, juce::Colours::red), framed.getBounds());
    // The title sits at the right, so its gap interrupts the top line up to x 117, and the line
    // resumes for the last two pixels.
    EXPECT_TRUE (framed.getPixelAt (117, 0).isTransparent()) << "the gap above the title";
    EXPECT_EQ (framed.getPixelAt (118, 0), juce::Colours::red);
}

TEST_F (LookAndFeelTest, ATitleBarButtonLightsUpBehindItsSymbol)
{
    const std::unique_ptr<juce::Button> button (
        lookAndFeel.createDocumentWindowButton (juce::DocumentWindow::closeButton));
    const auto symbolColour = lookAndFeel.findColour (juce::DrawableButton::textColourOnId);

    for (const auto& [state, ground] :
         { std::pair (juce::Button::buttonNormal, juce::Colours::grey),
           std::pair (juce::Button::buttonOver, lookAndFeel.findColour (juce::DrawableButton::backgroundOnColourId)) })
    {
        button->setState (state);
        const auto picture = paint (*button, 200, 100);
        const auto symbol = findColour (picture, symbolColour);

        EXPECT_EQ (picture.getPixelAt (20, 50), ground);
        // The button's centre is (100, 50), so this is a square of 30 around it. A width of at
        // least 26 makes the symbol nearly fill it, and the pixel at x 20 shows plain background.
        EXPECT_TRUE (juce::Rectangle (85, 35, 30, 30).contains (symbol));
        EXPECT_GE (symbol.getWidth(), 26);
    }
}
