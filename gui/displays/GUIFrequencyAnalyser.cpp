/*
 * Carries samples from the kernel to a drawn spectrum. `pushSamples` writes them into `input` on
 * the audio thread; `update` reads the latest ones, has them analysed and passes the result to the
 * curve's layer or, without OpenGL, to the painters. The two threads share the `input` pointer,
 * which `update` alone replaces, under the kernel's lock. It can therefore read the pointer
 * without that lock, while `pushSamples` depends on its caller holding it.
 */
#include "gui/displays/GUIFrequencyAnalyser.h"

#include "framework/AudioKernelCommons.h"
#include "framework/PluginProcessorCommons.h"
#include "gl/OpenGLElement.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/displays/SampleHistory.h"
#include "gui/displays/SpectrumAnalysis.h"

namespace OV
{
GUIFrequencyAnalyser::GUIFrequencyAnalyser (const FrequencyAnalyserDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), settings (record), analysis (std::make_unique<SpectrumAnalysis>())
{
    component.setInterceptsMouseClicks (false, true);
    components.push_back (&component);
}

GUIFrequencyAnalyser::~GUIFrequencyAnalyser()
{
    // `pushSamples` runs under this same lock, so no call is in progress while the connections go,
    // and none can begin later on members that are being destroyed.
    const std::scoped_lock lock (getKernelLock());
    disconnectAll();
}

std::mutex& GUIFrequencyAnalyser::getKernelLock() const
{
    return *editor->processor->getAudioKernel()->getLock();
}

void GUIFrequencyAnalyser::init()
{
    if (! usesOpenGL)
        component.onPaint = [this] (juce::Graphics& g) { paintSpectrum (g); };

    component.addComponentListener (this);

    if (settings.configure != nullptr)
    {
        const std::scoped_lock lock (getKernelLock());
        settings.configure (*this);
    }

    // Stays outside the block above: with no history yet, this call reaches `resizeInput`, which
    // takes the kernel's lock itself. A `std::mutex` cannot be locked twice by one thread.
    update();
}

void GUIFrequencyAnalyser::openGLInit (bool)
{
    if (settings.backgroundElement.isNotEmpty())
        backgroundMesh.create (settings.backgroundElement);

    if (curveMesh.create (settings.curveElement))
        ++curveMesh.get()->layer;
}

void GUIFrequencyAnalyser::updateOpenGLBounds (bool force)
{
    if (const auto placement = takePlacement (component, force))
    {
        for (auto* mesh : { &backgroundMesh, &curveMesh })
        {
            mesh->place (*placement);
            mesh->clipToParent();
        }
    }

    GUIElement::updateOpenGLBounds (force);
}

void GUIFrequencyAnalyser::pushSamples (const float* samples, int count)
{
    // Samples that arrive before the first `update` has made a history are dropped.
    if (input != nullptr && count > 0)
        input->write ({ samples, (size_t) count }, (float) editor->processor->getSampleRate());
}

void GUIFrequencyAnalyser::resizeInput (size_t length)
{
    // Allocated before the lock is taken, and the old one freed after it is released.
    auto other = std::make_unique<SampleHistory> (length);

    // Keep `other` declared before `lock`. Locals are destroyed in reverse order, and that is what
    // frees the old history after the release.
    const std::scoped_lock lock (getKernelLock());
    std::swap (input, other);
}

void GUIFrequencyAnalyser::update()
{
    if (model == nullptr)
        return;

    // The samples' own rate, not the processor's, which the host may be changing on another thread.
    const auto rate = input != nullptr ? input->getSampleRate() : 0.0f;
    // Comes before the check of `input` because the size of this result decides how long the
    // history must be.
    const auto samples = analysis->prepare (*model, rate);

    if (input == nullptr || input->getLength() != samples.size())
    {
        // The new history takes over none of the old samples, so the analysis waits for a later
        // refresh.
        resizeInput (samples.size());
        return;
    }

    if (rate <= 0.0f)
        return;

    input->readLatest (samples);
    analysis->analyse (*model);

    if (usesOpenGL)
        writeCurve();
    else
        component.repaint();
}

void GUIFrequencyAnalyser::writeCurve()
{
    // The scale applies to the width plus one, and the fraction is cut off: 299 pixels at a scale
    // of 1.5 give 450 values. A width of 0 at scale 1 still gives one.
    const auto length = (int) (editor->getDisplayScale() * (float) (component.getWidth() + 1));
    curve.resize ((size_t) length);

    if (curveWriter != nullptr)
        curveWriter (analysis->getPositions().data(), analysis->getLevels().data(), curve.data(), length);

    if (curveMesh)
        curveMesh.getLayer()->setUniformData (0, curve.data(), length, /*lock*/ false);
}

void GUIFrequencyAnalyser::paintSpectrum (juce::Graphics& g)
{
    if (backgroundPainter != nullptr)
        backgroundPainter (g);

    // With no levels yet, only the background is painted.
    if (const auto levels = analysis->getLevels(); curvePainter != nullptr && ! levels.empty())
        curvePainter (g, analysis->getPositions().data(), levels.data(), (int) levels.size());
}

void GUIFrequencyAnalyser::fade (bool visible, int ms)
{
    backgroundMesh.fade (visible, ms);
    curveMesh.fade (visible, ms);
}

void GUIFrequencyAnalyser::componentVisibilityChanged (juce::Component& changed)
{
    backgroundMesh.setVisible (component.isVisible());
    curveMesh.setVisible (component.isVisible());
    GUIElement::componentVisibilityChanged (changed);
}
} // namespace OV
