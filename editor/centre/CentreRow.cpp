/*
 * Assembles the centre row from its sections, all placed in one group of 1000 by 290 pixels, and
 * works out from the buses and the LFE channels what the current layout offers.
 */
#include "editor/centre/CentreRow.h"

#include "editor/patterns/Basics.h"

void QPGUIDescription::addCenterRow (QPPluginEditor& editor)
{
    using namespace QPLayout;
    const auto row = addRow (*this, editor, "centergroup", { 0, 84, 1000, 290 });

    addInputSection (row);
    addDynamicsSection (row);
    addTransferDisplay (row);
    addMainFilterSection (row);
    addMidSideSection (row);
    addLfeSection (row);
    addMakeupSection (row);
    addGainLimitSection (row);
    addOutputSection (row);
}

QPLayout::ChannelFeatures::ChannelFeatures (const Row& row)
{
    const auto& processor = row.processor;
    const auto& kernel = row.kernel;

    stereo = processor.getChannelCountOfBus (true, 0) == 2;
    // With an external side chain, its bus has to be stereo as well.
    midSide = stereo && (! kernel.externalSideChain || processor.getChannelCountOfBus (true, 1) == 2);

    const std::scoped_lock lock (*row.kernel.getLock());
    const auto& lfes = processor.lfeChannels;
    // Indexes the list without a check, so the uses below test the number of LFEs first and rely
    // on && to stop there.
    const auto isProcessed = [&] (size_t entry)
    { return kernel.inputSelected[static_cast<size_t> (lfes[entry].index)].load(); };

    numLfes = static_cast<int> (lfes.size());
    twoLfes = numLfes == 2 && ! processor.hostedAsModule;
    lfeProcessed = kernel.numModuleChannelLevels > 0 || (numLfes > 0 && isProcessed (0));
    secondLfeProcessed = twoLfes && isProcessed (1);
}
