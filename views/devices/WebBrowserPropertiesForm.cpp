#include "views/devices/WebBrowserPropertiesForm.h"

#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

forms::ObjectFormTable webBrowserTable() {
  using namespace forms;
  // The address is stored as typed: no trimming and no check of its scheme.
  return join({{objectLabelRow(), section("Web Page"),
                numbersShownAsText(propertyRow(WebBrowserProperties::url, "URL", textField(), "")
                                       .hint("https://example.com")
                                       .named("url"))},
               objectGeometryRows()});
}

DeviceFormSpec webBrowserSpec() {
  return {"web-browser-properties", "Web Browser Properties", &webBrowserFieldHelp(),
          objectTypeHelp("web-browser").text};
}

}  // namespace

WebBrowserPropertiesForm::WebBrowserPropertiesForm(const SmartObject& object, Change onChange,
                                                   forms::HelpCallback onHelp, QWidget* parent)
    : DevicePropertiesForm(webBrowserSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(webBrowserTable());
}

namespace {

const bool registered = forms::registerPropertyForm("WebBrowserPropertiesForm", [](const forms::
                                                                                       PropertyFormSite&
                                                                                           site) {
  return forms::PropertyForm{new WebBrowserPropertiesForm(*site.object, site.edit.object, site.onHelp), {}};
});

}  // namespace

}  // namespace orbisane::views::devices
