#pragma once

#include "gui/text/Hint.h"

namespace OV
{
/// A widget's component that asks for the widget's help bubble, if it has one, while the pointer is on it.
/// The mouse-enter and mouse-exit handlers of `Base` are not called.
template <typename Base>
class ComponentWithHint : public Base
{
public:
    /// `ownersHint` is the widget's member, which may be empty and may be replaced at any time.
    template <typename... BaseArguments>
    explicit ComponentWithHint (const std::unique_ptr<Hint>& ownersHint, BaseArguments&&... arguments)
        : Base (std::forward<BaseArguments> (arguments)...), hint (ownersHint)
    {
    }

    void mouseEnter (const juce::MouseEvent&) override
    {
        if (hint != nullptr)
            hint->show();
    }

    void mouseExit (const juce::MouseEvent&) override { hideHint(); }

protected:
    void hideHint()
    {
        if (hint != nullptr)
            hint->hide();
    }

private:
    const std::unique_ptr<Hint>& hint;
};
} // namespace OV
