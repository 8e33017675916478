// The one place that knows every kind of widget.

#include "gui/base/PluginEditorCommons.h"
#include "gui/buttons/GUIButton.h"
#include "gui/buttons/GUITickBoxes.h"
#include "gui/colours/GUIColourOverlay.h"
#include "gui/colours/GUIColourSelector.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/containers/GUIViewport.h"
#include "gui/displays/GUI3DMeshObject.h"
#include "gui/displays/GUIDrawing.h"
#include "gui/displays/GUIEQCurve.h"
#include "gui/displays/GUIFrequencyAnalyser.h"
#include "gui/displays/GUIMetering.h"
#include "gui/embedded/GUINativeComponent.h"
#include "gui/embedded/GUIPanner.h"
#include "gui/images/GUIImage.h"
#include "gui/lists/GUIComboBox.h"
#include "gui/lists/GUIListBox.h"
#include "gui/piano/GUIPiano.h"
#include "gui/sliders/GUISlider.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUITextField.h"

namespace OV
{
// Runs before any layer exists and before references are resolved, so widgets may name layers, or
// widgets that come later in the description.
void PluginEditorCommons::createWidgets()
{
    // The lambda is generic, so it is compiled separately for each record type and add() receives
    // the record's static type. This is why the widget classes have to be included here.
    getGUIDescription()->forEachWidget ([this] (const auto& record) { add (record); });
}
} // namespace OV
