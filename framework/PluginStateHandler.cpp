/*
 * Gathers the sources' values into a main set and a row of snapshots, hands them back to the
 * sources, and moves all sets to and from XML. `captureMutex` covers a whole capture and the list
 * of sources; `setsMutex` is taken inside it, never the other way round, and only while sets are
 * read or exchanged. Changes to the sets hold both, and find() needs only the second, so sources
 * can read their values during a restore. Restores are counted, and a capture skips a set whose
 * count is above zero.
 */
#include "framework/PluginStateHandler.h"

#include "framework/AudioKernelCommons.h"
#include "framework/PluginProcessorCommons.h"

namespace OV
{
namespace
{
// Both constants are the same 20 ms, once as the gain's ramp and once as the wait for it, so
// change them together.
constexpr float fadeSeconds = 0.02f;
constexpr juce::uint32 fadeMs = 20;
constexpr size_t minSnapshots = 2;
} // namespace

/// While one lives, the sources hold a mix of old and new values for its set, so a save must not capture that set.
class PluginStateHandler::ScopedRestore
{
public:
    /// To a save, `changeSets` and the start of the restore are one step.
    ScopedRestore (
        PluginStateHandler& handler, bool snapshot, const std::function<void()>& changeSets = [] {})
        : mutex (handler.captureMutex), count (snapshot ? handler.snapshotRestores : handler.mainRestores)
    {
        // `changeSets` runs before the count goes up because it may call captureLocked(), which
        // would return at once if the count were already raised.
        const std::scoped_lock guard (mutex);
        changeSets();
        // A count rather than a flag, since restores nest: restoreFromXml() holds one while
        // restore() adds a second, and the inner end must not allow captures yet.
        ++count;
    }

    ~ScopedRestore()
    {
        const std::scoped_lock guard (mutex);
        --count;
    }

private:
    std::mutex& mutex;
    int& count;

    JUCE_DECLARE_NON_COPYABLE (ScopedRestore)
};

PluginStateHandler::PluginStateHandler (PluginProcessorCommons* owner) : processor (owner) {}

PluginStateHandler::~PluginStateHandler()
{
    // A source that outlives the handler would otherwise call back into it from leaveState().
    for (auto* source : sources)
        source->joinedHandler = nullptr;
}

ParameterSet PluginStateHandler::newParameterSet()
{
    ParameterSet set;
    set.setName ({});
    return set;
}

void PluginStateHandler::addDataSource (PluginStateDataSource* source)
{
    const std::scoped_lock guard (captureMutex);
    sources.push_back (source);
    source->joinedHandler = this;
}

void PluginStateHandler::removeDataSource (PluginStateDataSource* source)
{
    const std::scoped_lock guard (captureMutex);
    std::erase (sources, source);
    source->joinedHandler = nullptr;
}

// Locks for one lookup only, so that restore() calls setState() without holding the mutex. Null
// marks the end of the list.
PluginStateDataSource* PluginStateHandler::getSource (size_t index)
{
    const std::scoped_lock guard (captureMutex);
    return index < sources.size() ? sources[index] : nullptr;
}

ParameterSet::FindResult
PluginStateHandler::find (bool fromSnapshot, const juce::Identifier& key, const ParameterSet::Path& path) const
{
    const std::scoped_lock guard (setsMutex);
    return (fromSnapshot ? snapshots[static_cast<size_t> (currentSnapshot)] : mainSet).find (key, path);
}

int PluginStateHandler::getNumSnapshots() const
{
    const std::scoped_lock guard (setsMutex);
    return static_cast<int> (snapshots.size());
}

void PluginStateHandler::capture (bool snapshot)
{
    const std::scoped_lock guard (captureMutex);
    captureLocked (snapshot);
}

void PluginStateHandler::captureLocked (bool snapshot)
{
    // The set keeps its stored values, so a save during a restore writes what is being restored.
    if ((snapshot ? snapshotRestores : mainRestores) > 0)
        return;

    // Reading the target needs no `setsMutex`, as whoever changes it also holds `captureMutex`.
    // The new set is built aside, so find() is held up only by the final move.
    auto& target = snapshot ? snapshots[static_cast<size_t> (currentSnapshot)] : mainSet;
    ParameterSet captured;
    captured.setName (target.getName());

    for (auto* source : sources)
        for (auto& entry : source->getState (snapshot))
            captured.add (std::move (entry));

    const std::scoped_lock guard (setsMutex);
    target = std::move (captured);
}

void PluginStateHandler::restore (bool snapshot)
{
    const ScopedRestore restoring (*this, snapshot);
    restoreStarting.emit();

    for (size_t i = 0; auto* source = getSource (i); ++i)
        source->setState (*this, snapshot);
}

void PluginStateHandler::toXml (juce::XmlElement& root)
{
    // One lock spans both captures and the writing, so no restore can start between them. The main
    // set becomes child 0 and the snapshots follow from 1, the order in which restoreFromXml()
    // reads them.
    const std::scoped_lock guard (captureMutex);
    captureLocked (false);
    captureLocked (true);

    int index = 0;
    mainSet.writeToXml (root, index);

    for (const auto& snapshot : snapshots)
        snapshot.writeToXml (root, ++index);
}

void PluginStateHandler::restoreFromXml (const juce::XmlElement& root)
{
    const auto numSets = root.getNumChildElements();

    if (numSets == 0)
        return;

    const auto readSets = [&]
    {
        // Child 0 is the main set, so four children give three snapshots. A single child still
        // gives two, both empty at first and filled below.
        std::vector<ParameterSet> stored (std::max (minSnapshots, static_cast<size_t> (numSets - 1)));

        for (int index = 1; index < numSets; ++index)
            stored[static_cast<size_t> (index - 1)].readFromXml (root, index);

        // A set that is missing or empty would leave its sources at their defaults now, or when it is switched to,
        // and would be saved empty for as long as it is not current.
        if (! stored.front().holdsValues())
        {
            // Takes the sources' present values as the first snapshot. This works because the
            // snapshot count is not raised until this function has returned.
            captureLocked (true);
            stored.front() = snapshots[static_cast<size_t> (currentSnapshot)];
        }

        for (auto& snapshot : stored)
            if (! snapshot.holdsValues())
                snapshot = stored.front();

        const std::scoped_lock guard (setsMutex);
        snapshots = std::move (stored);
        mainSet.readFromXml (root, 0);
        currentSnapshot = 0;
    };

    {
        // Both counts are up before either set is restored. Otherwise a save during the first
        // restore could capture the main set's old values over those just read.
        const ScopedRestore restoringMain (*this, false);
        const ScopedRestore restoringSnapshot (*this, true, readSets);
        restore (true);
        restore (false);
    }

    xmlRestored.emit();
}

void PluginStateHandler::switchToSnapshot (int index)
{
    jassert (juce::isPositiveAndBelow (index, getNumSnapshots()));
    // The index changes only after the outgoing snapshot has been captured, so edits made since
    // the last capture stay with it.
    exchangeInSilence ([&] { currentSnapshot = index; });
}

void PluginStateHandler::copySnapshot (int from, int to)
{
    jassert (juce::isPositiveAndBelow (from, getNumSnapshots()) && juce::isPositiveAndBelow (to, getNumSnapshots()));
    exchangeInSilence ([&] { snapshots[static_cast<size_t> (to)] = snapshots[static_cast<size_t> (from)]; });
}

void PluginStateHandler::addSnapshot()
{
    {
        // The scope ends before copySnapshot(), which locks `captureMutex` again; a std::mutex
        // can't be locked twice by one thread.
        const std::scoped_lock captureGuard (captureMutex);
        const std::scoped_lock setsGuard (setsMutex);
        snapshots.insert (snapshots.begin() + 1, newParameterSet());
    }

    copySnapshot (getNumSnapshots() == 2 ? currentSnapshot.load() : currentSnapshot + 1, 1);
}

// Blocks the calling thread for the 20 ms of the fade, then captures, changes the sets and
// restores while the output is silent. The gain rises again only after the last source has its new
// values.
void PluginStateHandler::exchangeInSilence (const std::function<void()>& changeSets)
{
    auto& outputGain = processor->getAudioKernel()->outputGain;
    outputGain.setTarget (0.0f, fadeSeconds, false);
    juce::Time::waitForMillisecondCounter (juce::Time::getMillisecondCounter() + fadeMs);

    const auto captureAndChange = [&]
    {
        // Stays outside the lock below, because it takes `setsMutex` itself.
        captureLocked (true);

        const std::scoped_lock guard (setsMutex);
        changeSets();
    };

    const ScopedRestore restoring (*this, true, captureAndChange);
    restore (true);
    outputGain.setTarget (1.0f, fadeSeconds, false);
}
} // namespace OV
