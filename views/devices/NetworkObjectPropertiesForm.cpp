#include "data/MediaFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/devices/StoredChoiceFormDropdown.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

constexpr FlagProperty kShowLog{"networkShowLog", true};

bool isTree(const SmartObject& object) { return object.type == "network-tree"; }

forms::ObjectRow toggleRow(const FlagProperty& property, std::string caption, std::string name) {
  std::string text = caption;
  return forms::propertyRow(property, std::move(caption), forms::toggle(std::move(text)), "")
      .named(std::move(name));
}

forms::ObjectFormTable displayRows(const SmartObject& object) {
  using namespace forms;
  if (isTree(object)) {
    return {section("Display"), toggleRow(NetworkTreeProperties::showLabel, "Show Label", "show-label"),
            toggleRow(kShowLog, "Show Log", "show-log")};
  }
  using S = NetworkStatusProperties;
  return {section("Display"), toggleRow(S::showDot, "Show Dot", "show-dot"),
          toggleRow(S::colorText, "Colour Text by Health", "color-text"),
          propertyRow(S::valueTextAlignment, "Value Text Alignment",
                      storedChoiceDropdown(textOptions({"Left", "Center", "Right"})), "")
              .named("alignment")};
}

forms::ObjectFormTable networkTable(const SmartObject& object) {
  return join({{objectLabelRow()},
               textStyleRows(objectFrameOf("network-object")),
               displayRows(object),
               objectGeometryRows()});
}

forms::ObjectFormSpec networkSpec(const SmartObject& object) {
  const bool tree = isTree(object);
  return {tree ? "network-tree-properties" : "network-status-properties",
          tree ? "Network Tree Properties" : "Network Status Properties", &networkObjectFieldHelp(),
          objectTypeHelp(tree ? "network-tree" : "network-status").text};
}

}  // namespace

// The one form of the network status line and the network tree: the label, the text style, what the
// object shows (the tree: its label and its log; the status line: the health dot, the text coloured by
// health and the alignment) and the geometry. Its controls are named by the object's type
// ("network-tree-properties-width", "network-status-properties-width"); showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm("NetworkObjectPropertiesForm", [] {
  return [](const forms::PropertyFormSite& site) {
    return forms::objectForm(networkSpec(*site.object), networkTable(*site.object))(site);
  };
});

}  // namespace

}  // namespace orbisane::views::devices
