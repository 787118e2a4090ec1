#include "views/devices/NetworkObjectPropertiesForm.h"

#include "data/MediaFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/devices/StoredChoiceFormDropdown.h"
#include "views/forms/Controls.h"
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

DeviceFormSpec networkSpec(const SmartObject& object) {
  const bool tree = isTree(object);
  return {tree ? "network-tree-properties" : "network-status-properties",
          tree ? "Network Tree Properties" : "Network Status Properties", &networkObjectFieldHelp(),
          objectTypeHelp(tree ? "network-tree" : "network-status").text};
}

}  // namespace

NetworkObjectPropertiesForm::NetworkObjectPropertiesForm(const SmartObject& object, Change onChange,
                                                         forms::HelpCallback onHelp, QWidget* parent)
    : DevicePropertiesForm(networkSpec(object), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(networkTable(object));
}

namespace {

const bool registered =
    forms::registerPropertyForm("NetworkObjectPropertiesForm", [](const forms::PropertyFormSite& site) {
      return forms::PropertyForm{new NetworkObjectPropertiesForm(*site.object, site.edit.object, site.onHelp),
                                 {}};
    });

}  // namespace

}  // namespace orbisane::views::devices
