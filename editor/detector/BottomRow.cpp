/*
 * Creates the bottom row, 1000 by 190 from y = 338, and lets each section add its own elements to
 * it.
 */
#include "editor/detector/BottomRow.h"

#include "editor/patterns/Basics.h"

void QPGUIDescription::addBottomRow (QPPluginEditor& editor)
{
    using namespace QPLayout;
    const auto row = addRow (*this, editor, "bottomgroup", { 0, 338, 1000, 190 });

    addSideChainSection (row);
    addSideChainFilterSection (row);
    addTopologySection (row);
    addTimeSection (row);
    addRunningCurve (row);
    addChannelLinkSection (row);
}
