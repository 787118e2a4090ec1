#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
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

forms::ObjectFormSpec webBrowserSpec() {
  return {"web-browser-properties", "Web Browser Properties", &webBrowserFieldHelp(),
          objectTypeHelp("web-browser").text};
}

}  // namespace

// The form of a live web page: the label, the address it loads (stored as typed, on every keystroke) and the
// geometry. On the frame of every object form; showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm(
    "WebBrowserPropertiesForm", [] { return forms::objectForm(webBrowserSpec(), webBrowserTable()); });

}  // namespace

}  // namespace orbisane::views::devices
