/*
 * Checks that plugin instances share settings through one link manager per process. Each
 * ProcessorRig is an instance; it joins a named group whose entries say which values are linked,
 * and linked values travel when the members process audio, so a test changes a value, plays chunks
 * and then looks at the other members. The manager's own lists come first, then values, latency
 * and saved states, and at the end everything at once on several threads.
 */
#include "product/QPParamLinkManager.h"
#include "tests/support/ProcessorRig.h"
#include "tests/support/TestDesktop.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
constexpr auto threshold = QPParam::threshAbove;
// An index into a group's entries. The first entries follow the parameters' own order, which is
// why threshold.index works as an entry index too; this one lies behind them, among the kernel's
// settings.
constexpr auto lookAheadEntryOfDetector2 = 52;

// The manager gives back the existing group when the name is taken, so a second rig that joins by
// the same name shares the first one's entries.
QPLinkGroup& join (ProcessorRig& rig, const juce::String& name)
{
    auto& manager = rig.processor.getLinkManager();
    auto& group = manager.addGroup (name, true);
    manager.setInstanceGroup (rig.processor.instanceInfo, name);
    return group;
}

void linkEverything (QPLinkGroup& group)
{
    for (auto& entry : group.entries)
        entry.linked = true;
}

// Plays the rigs one after another in the order given, and a rig may appear twice. The order
// matters: a member can only pick up what one before it has published.
void playOneChunk (std::initializer_list<ProcessorRig*> rigs)
{
    for (auto* rig : rigs)
        rig->play (noise(), 16);
}

TEST (LinkManager, LivesAsLongAsAnInstanceDoes)
{
    for (auto round = 0; round < 2; ++round)
    {
        // The second round finds no manager again, which shows that the last instance of the first
        // round took it along.
        EXPECT_EQ (QPParamLinkManager::sharedInstance, nullptr);

        auto first = std::make_unique<ProcessorRig>();
        ProcessorRig second;
        auto& manager = second.processor.getLinkManager();
        EXPECT_TRUE (manager.groups.empty());
        join (*first, "Stems");
        first.reset();

        ProcessorRig third;
        // Ids count upwards and a freed one is not reused: 0 went with the first rig, so the third
        // gets 2. Positions do close up, which puts id 2 at position 1.
        EXPECT_EQ (third.processor.instanceInfo.id, 2u);
        EXPECT_EQ (manager.findInstance (0), -1);
        EXPECT_EQ (manager.findInstance (2), 1);
        // The group outlives its only member.
        EXPECT_EQ (manager.findGroup ("Stems"), 0);
    }
}

TEST (LinkManager, NamesGroupsAndTheirEntries)
{
    ProcessorRig rig;
    auto& manager = rig.processor.getLinkManager();
    auto& group = manager.addGroup ("", true);

    EXPECT_EQ (group.name, "Group 1");
    EXPECT_EQ (&manager.addGroup ("Group 1", true), &group);
    EXPECT_EQ (manager.addGroup ("Group 3", true).name, "Group 3");
    // With two groups present the generated name would be "Group 3", which is taken, so it gets a
    // suffix.
    EXPECT_EQ (manager.addGroup ("", true).name, "Group 3_1");

    ASSERT_EQ (group.entries.size(), 57u);
    EXPECT_EQ (group.entries[45].name, "Peak Mode");
    EXPECT_EQ (group.entries[46].name, "DURU");
    EXPECT_EQ (group.entries[lookAheadEntryOfDetector2].name, "LookAhead time 2");
    // The search stops at the first linked entry, so this shows that a new group links its last
    // entry and no other.
    EXPECT_EQ (std::ranges::find_if (group.entries, [] (auto& entry) { return entry.linked.load(); }),
               group.entries.end() - 1);
}

TEST (LinkManager, MembersStayWithTheirGroupThroughRenamesAndRemovals)
{
    ProcessorRig a, b;
    auto& manager = a.processor.getLinkManager();
    const auto describe = [] (ProcessorRig& rig)
    {
        return (rig.processor.instanceInfo.groupName + ":" + juce::String (rig.processor.instanceInfo.groupIndex))
            .toStdString();
    };

    join (a, "Beds");
    join (b, "Objects");
    // A name must be neither empty nor another group's, but a group may be given the name it
    // already has.
    EXPECT_FALSE (manager.renameGroup (1, "Beds"));
    EXPECT_FALSE (manager.renameGroup (1, ""));
    EXPECT_TRUE (manager.renameGroup (1, "Objects"));
    EXPECT_TRUE (manager.renameGroup (1, "Voices"));

    auto numChanges = 0;
    manager.changed.connect (&a, [&] { ++numChanges; });
    // The member of the removed group ends up without one, at index -1, and the index that the
    // other member keeps moves down from 1 to 0 with its group.
    manager.removeGroup (0);
    EXPECT_EQ (describe (a), ":-1");
    EXPECT_EQ (describe (b), "Voices:0");

    manager.setInstanceGroupByIndex (a.processor.instanceInfo.id, 0);
    EXPECT_EQ (describe (a), "Voices:0");
    // Names are matched with their case, so this finds no group and takes the instance out of
    // "Voices".
    manager.setInstanceGroup (b.processor.instanceInfo, "voices");
    EXPECT_EQ (describe (b), ":-1");
    manager.setInstanceGroupByIndex (a.processor.instanceInfo.id, -1);
    EXPECT_EQ (describe (a), ":-1");
    EXPECT_EQ (numChanges, 3);
}

TEST (LinkGroups, MembersFollowWhoeverChangedALinkedValueLast)
{
    ProcessorRig a, b;
    a.set (threshold, -30);
    a.set (QPParam::mix, 50);
    join (a, "Stems").entries[threshold.index].linked = true;
    join (b, "Stems");

    playOneChunk ({ &a, &b });
    EXPECT_EQ (b.get (threshold), -30.0f);
    EXPECT_EQ (b.get (QPParam::mix), 100.0f);

    b.set (threshold, -45);
    // The first rig plays before the change is published and must not push its older -30 over it.
    // The second then publishes -45, and the first takes it on its second turn.
    playOneChunk ({ &a, &b, &a });
    EXPECT_EQ (a.get (threshold), -45.0f);

    // A value typed beyond the range reaches the others as the range's end, and is not pushed back.
    a.set (threshold, -120);
    playOneChunk ({ &a, &b, &b, &a });
    EXPECT_EQ (b.get (threshold), -60.0f);
    EXPECT_LE (a.get (threshold), -60.0f);

    a.processor.getLinkManager().removeGroup (0);
    a.set (threshold, 0);
    playOneChunk ({ &a, &b });
    EXPECT_EQ (b.get (threshold), -60.0f);
}

TEST (LinkGroups, ShareTheKernelsSettingsAndSoTheLatency)
{
    ProcessorRig a;
    auto b = std::make_unique<ProcessorRig>();
    // The links belong to the group and not to the member, so linking them through one rig covers
    // the other.
    linkEverything (join (a, "Stems"));
    join (*b, "Stems");
    playOneChunk ({ &a, b.get() });

    std::vector<int> fades;
    b->kernel.topologyChanged.connect (b.get(), [&fades] (int fadeMs) { fades.push_back (fadeMs); });

    a.kernel.setTopology (QPAudioKernel::threeDetectors, 1);
    a.kernel.detectorTimes[1].lookAheadTime = 5;
    a.kernel.detectorTimes[2].rmsTime = 25;
    playOneChunk ({ &a, b.get() });
    // The look-ahead of 5 ms makes 240 samples, or 48 to the millisecond.
    EXPECT_EQ (b->processor.getLatencySamples(), 240);
    // The notice comes through the message loop and not from within the processing call, so it has
    // to be waited for.
    EXPECT_TRUE (fades.empty());
    EXPECT_TRUE (TestDesktop::waitUntil ([&] { return fades == std::vector { 200 }; }));

    a.kernel.detectorTimes[2].linkRmsLookAhead = true;
    playOneChunk ({ &a, b.get() });
    // Linked to the RMS time, the third detector looks ahead by 25 ms, and the longest look-ahead
    // decides: 25 times 48 is 1200.
    EXPECT_EQ (b->processor.getLatencySamples(), 1200);

    a.kernel.latencyHold = true;
    playOneChunk ({ &a, b.get() });
    // Held, the latency is 100 ms, whatever the detectors need.
    EXPECT_EQ (b->processor.getLatencySamples(), 4800);

    // The notice of this change is still on its way when the instance goes.
    a.kernel.setTopology (QPAudioKernel::singleDetector, 1);
    playOneChunk ({ &a, b.get() });
    b.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    EXPECT_EQ (fades.size(), 1u);
}

TEST (LinkGroups, ComeBackWithTheirMembersStates)
{
    // The rig ends with the lambda and takes the manager with it, so the group below can only come
    // from the saved state.
    const auto [inGroup, inNone] = []
    {
        ProcessorRig rig;
        const auto before = rig.saveState();
        join (rig, "Group 1").entries[lookAheadEntryOfDetector2].linked = true;
        return std::pair (rig.saveState(), before);
    }();

    ProcessorRig a, b;
    a.restoreState (inGroup);
    b.restoreState (inGroup);
    ASSERT_EQ (a.processor.getLinkManager().groups.size(), 1u);
    EXPECT_EQ (b.processor.instanceInfo.groupName, "Group 1");

    playOneChunk ({ &a, &b });
    a.kernel.detectorTimes[1].lookAheadTime = 25;
    a.set (threshold, -30);
    playOneChunk ({ &a, &b });
    EXPECT_EQ (b.kernel.detectorTimes[1].lookAheadTime, 25.0f);
    // The threshold was not linked when the state was saved, so it keeps its default here.
    EXPECT_NEAR (b.get (threshold), -18.0f, 1e-4f);

    b.restoreState (inNone);
    EXPECT_EQ (b.processor.instanceInfo.groupIndex, -1);
    EXPECT_EQ (b.saveState().getFirstChildElement()->getChildByName ("grpParam"), nullptr);
}

TEST (LinkGroupThreads, MembersFollowEachOtherWhileGroupsAndInstancesComeAndGo)
{
    std::array<ProcessorRig, 3> rigs;
    auto& manager = rigs[0].processor.getLinkManager();

    // Only a member that has synchronised once can lead.
    for (auto& rig : rigs)
    {
        linkEverything (join (rig, "First"));
        playOneChunk ({ &rig });
    }

    // Declared after the rigs, so the threads are stopped and joined before the rigs go, also when
    // an assertion leaves the test early.
    std::vector<std::jthread> threads;

    const auto repeat = [&threads] (std::function<void()> work)
    {
        threads.emplace_back (
            [work] (const std::stop_token& stop)
            {
                while (! stop.stop_requested())
                {
                    work();
                    std::this_thread::sleep_for (std::chrono::microseconds (200));
                }
            });
    };

    for (auto& rig : rigs)
        repeat ([&rig] { rig.play (noise(), 64); });

    repeat ([&] { rigs[1].saveState(); });
    repeat ([] { std::make_unique<QPPluginProcessor>().reset(); });

    for (auto round = 0; round < 24; ++round)
    {
        const auto name = "Round " + juce::String (round);

        for (auto& rig : rigs)
            linkEverything (join (rig, name));

        // Group 0 is left over here: "First" in round 0, later the memberless group added at the
        // end of the round before. Removing it moves this round's group to index 0, where the
        // rename expects it.
        manager.removeGroup (0);
        ASSERT_TRUE (manager.renameGroup (0, "Renamed"));

        auto& leader = rigs[(size_t) round % rigs.size()];
        // The value differs from the one of the round before, so the wait below cannot succeed on
        // an old state.
        const auto thresholdDb = round % 2 == 0 ? -30.0f : -45.0f;
        const auto topology = round % 2;

        leader.set (threshold, thresholdDb);
        leader.kernel.setTopology (topology, 1);
        leader.kernel.updateLatency (false);

        ASSERT_TRUE (TestDesktop::waitUntil (
            [&]
            {
                return std::ranges::all_of (
                    rigs,
                    [&] (auto& rig) { return rig.get (threshold) == thresholdDb && rig.kernel.topology == topology; });
            }))
            << "round " << round;

        leader.kernel.readOutputMeter (0);
        // Removes the group in use while its members are processing, and leaves one without
        // members for the next round.
        manager.addGroup ("", true);
        manager.removeGroup (0);
    }
}
} // namespace
