/*
 * Builds the table of form rows for one door station and works out which panel and page to show
 * for it. The panels and pages are moved into one shared, constant Project, which the rows'
 * closures keep alive. Reading goes through shownRingPanelId and shownRingPageId, which may fall
 * back to a default for display. Writing returns a device: the unchanged one for an unusable
 * value, otherwise the result of a with... function. The visibility conditions of the panel and
 * page rows complement those of their "none yet" texts, so the two of a pair never appear
 * together.
 */
#include "views/sip/SipIntercomDeviceForm.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QLabel>

#include "models/IntercomRingPage.h"
#include "utils/SecretValues.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/PartRow.h"
#include "views/sip/SipRingFormRows.h"

namespace orbisane::views::sip {

namespace {

using R = SipIntercomDevice;

// The project's panels and pages, shared by the rows of one form.
struct Project {
  std::vector<PanelSpec> panels;
  std::vector<PageSpec> pages;
};
using Shared = std::shared_ptr<const Project>;

// Caption for a stored id that matches no option. A string is used without its JSON quotes, so
// "p9" gives "p9 (not found)"; another kind of value is shown as its JSON text, so 7 gives "7 (not
// found)".
std::string notFound(const Json& id) {
  return (id.is_string() ? id.get<std::string>() : id.dump()) + " (not found)";
}

bool hasPanel(const std::vector<PanelSpec>& panels, const std::string& id) {
  return std::any_of(panels.begin(), panels.end(), [&](const PanelSpec& panel) { return panel.id() == id; });
}

// The result points into the given vector, so it must not outlive that vector or a change to it.
// The project's order is kept, and without a panel the result is empty.
std::vector<const PageSpec*> pagesOf(const std::vector<PageSpec>& pages,
                                     const std::optional<std::string>& panel) {
  std::vector<const PageSpec*> found;
  if (!panel) return found;
  for (const PageSpec& page : pages) {
    if (page.panelId() == *panel) found.push_back(&page);
  }
  return found;
}

std::optional<std::string> shownPanel(const R& device, const Project& project) {
  return shownRingPanelId(device, project.panels, project.pages);
}

// An unset page id and an empty one both count as no page.
bool storesPage(const R& device) {
  return device.ringPageTargetPageId() && !device.ringPageTargetPageId()->empty();
}

std::vector<forms::Option> panelOptions(const Project& project) {
  std::vector<forms::Option> options;
  for (const PanelSpec& panel : project.panels) options.push_back({Json(panel.id()), panel.name()});
  return options;
}

// Lists the pages of the shown panel, which may be the fallback. With no panel on the device and
// panels A and B in the project, these are the pages of A.
std::vector<forms::Option> pageOptions(const R& device, const Project& project) {
  std::vector<forms::Option> options;
  for (const PageSpec* page : pagesOf(project.pages, shownPanel(device, project)))
    options.push_back({Json(page->id()), page->name()});
  return options;
}

forms::Control mutedText(std::string text) {
  return forms::customControl([text = std::move(text)](forms::FieldEditor& editor) -> QWidget* {
    QLabel* label = mutedLabel(QString::fromStdString(text));
    label->setParent(editor.host());
    label->setObjectName(editor.objectName());
    label->setWordWrap(true);
    return label;
  });
}

// The camera line: muted, wrapped text of the value the row reads.
forms::Control keptFieldsLine() {
  auto show = [](QLabel* label, const Json& value) {
    // A value that is not a string clears the label, so no text of an earlier value stays behind.
    label->setText(value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString());
  };
  return forms::customControl(
      [show](forms::FieldEditor& editor) -> QWidget* {
        QLabel* label = mutedLabel({});
        label->setParent(editor.host());
        label->setObjectName(editor.objectName());
        label->setWordWrap(true);
        // Stored names and addresses can contain characters such as "<". Plain text keeps QLabel
        // from detecting markup and rendering them as rich text.
        label->setTextFormat(Qt::PlainText);
        show(label, editor.value());
        return label;
      },
      {});
}

bool navigationOn(const R& device) { return device.ringPageNavigationEnabled(); }

forms::FormRow<R> openPageRow(const Shared& project) {
  forms::FormRow<R> row =
      forms::row(&R::ringPageNavigationEnabled, "Open Page on Call", forms::toggle("Open Page on Call"), "")
          .named("open-page-on-call");
  // Switching goes through withRingPageNavigation, which also receives the panels and pages,
  // instead of setting the flag alone. A value that is not a boolean leaves the device as it is.
  row.write = [project](const R& device, const Json& value) {
    if (!value.is_boolean()) return device;
    return withRingPageNavigation(device, value.get<bool>(), project->panels, project->pages);
  };
  return row;
}

// Picking a panel stores it with its first page; an entry that is no panel of the project changes nothing.
forms::FormRow<R> panelRow(const Shared& project) {
  forms::FormRow<R> row =
      forms::row(&R::ringPageFunctionId, "Panel",
                 forms::dropdown(panelOptions(*project), notFound, forms::EmptyStored::ShownAsFirst), "")
          .named("panel")
          .follows([project](const R&) {
            return forms::RowLook{{}, {}, panelOptions(*project)};
          })
          .shownWhen([project](const R& device) { return navigationOn(device) && !project->panels.empty(); });
  // Reads the shown panel, not the raw field, so a device that only names a page still displays a
  // panel. Reading changes nothing on the device; the fallback is stored only through a write.
  row.read = [project](const R& device) { return Json(shownPanel(device, *project).value_or("")); };
  row.write = [project](const R& device, const Json& value) {
    if (!value.is_string() || !hasPanel(project->panels, value.get<std::string>())) return device;
    return withRingPanel(device, value.get<std::string>(), project->pages);
  };
  return row;
}

// Picking a page stores it with its panel.
forms::FormRow<R> pageRow(const Shared& project) {
  forms::FormRow<R> row = forms::row(&R::ringPageTargetPageId, "Page",
                                     forms::dropdown({}, notFound, forms::EmptyStored::ShownAsFirst), "")
                              .named("page")
                              .follows([project](const R& device) {
                                return forms::RowLook{{}, {}, pageOptions(device, *project)};
                              })
                              .shownWhen([project](const R& device) {
                                // The row also stays visible for a stored page that is not among
                                // the options, so that the stored choice can still be seen and
                                // replaced. Without a stored page it needs at least one option.
                                return navigationOn(device) && !project->panels.empty() &&
                                       (storesPage(device) || !pageOptions(device, *project).empty());
                              });
  row.read = [project](const R& device) {
    return Json(shownRingPageId(device, project->panels, project->pages).value_or(""));
  };
  row.write = [project](const R& device, const Json& value) {
    if (!value.is_string()) return device;
    // The choice is looked up only among the pages of the shown panel, so a page of another panel,
    // or an unknown id, leaves the device unchanged. The page itself is passed on, not just its
    // id.
    for (const PageSpec* page : pagesOf(project->pages, shownPanel(device, *project))) {
      if (page->id() == value.get<std::string>()) return withRingPage(device, *page);
    }
    return device;
  };
  return row;
}

forms::FormRow<R> noPanelsRow(const Shared& project) {
  return forms::FormRow<R>(forms::part("no-panels", "Panel", mutedText("No panels yet - create one first.")))
      .shownWhen([project](const R& device) { return navigationOn(device) && project->panels.empty(); });
}

forms::FormRow<R> noPagesRow(const Shared& project) {
  return forms::FormRow<R>(forms::part("no-pages", "Page", mutedText("No pages under this panel yet.")))
      .shownWhen([project](const R& device) {
        // Exact counterpart of the page row's condition: with navigation on and at least one
        // panel, either that row or this text is visible. Change both together.
        return navigationOn(device) && !project->panels.empty() && !storesPage(device) &&
               pageOptions(device, *project).empty();
      });
}

forms::FormRow<R> keptCameraFieldsRow() {
  return forms::followerRow<R>("ipAddress", "Camera (kept as stored)", keptFieldsLine(),
                               [](const R& device) { return Json(keptCameraFieldsText(device)); })
      .named("kept-camera-fields")
      .shownWhen([](const R& device) { return !keptCameraFieldsText(device).empty(); });
}

}  // namespace

std::optional<std::string> shownRingPanelId(const SipIntercomDevice& device,
                                            const std::vector<PanelSpec>& panels,
                                            const std::vector<PageSpec>& pages) {
  const std::optional<std::string> current = currentRingPanelId(device, pages);
  // An empty id is treated like a missing one and falls through to the first panel. A non-empty id
  // is returned even if no such panel exists, which lets the dropdown caption it as not found.
  if (current && !current->empty()) return current;
  if (panels.empty()) return std::nullopt;
  return panels.front().id();
}

std::optional<std::string> shownRingPageId(const SipIntercomDevice& device,
                                           const std::vector<PanelSpec>& panels,
                                           const std::vector<PageSpec>& pages) {
  // A stored page wins without a check that it exists or belongs to the shown panel. Only without
  // one does the shown panel supply its first page, and a panel without pages may leave nothing to
  // show.
  if (storesPage(device)) return device.ringPageTargetPageId();
  const std::optional<std::string> panel = shownRingPanelId(device, panels, pages);
  return panel ? firstPageOfPanel(*panel, pages) : std::nullopt;
}

// Joins the filled fields with commas and skips empty ones: address "A" and user name "cam" give
// "address A, user name cam" between the opening words and the full stop.
std::string keptCameraFieldsText(const SipIntercomDevice& device) {
  std::string text;
  auto add = [&text](const char* what, const std::string& value) {
    if (value.empty()) return;
    text += (text.empty() ? "" : ", ") + std::string(what) + " " + value;
  };
  add("address", device.ipAddress());
  add("user name", device.username());
  // The test is made on the raw password, because the masked text of an empty one need not be
  // empty and would then be listed.
  if (!device.password().empty()) add("password", maskedSecret(device.password()));
  // An address may carry the camera's password also outside its user part (a snapshot address in
  // its query, "?user=admin&pwd=..."): it is masked wherever it stands.
  const auto address = [&device](const std::string& url) {
    return withSecretMasked(withUrlPasswordMasked(url), device.password());
  };
  add("stream", address(device.rtspUrl()));
  add("snapshot", address(device.snapshotUrl()));
  // An empty result has to stay empty, without the opening words: the row is hidden by testing
  // this text.
  return text.empty() ? text : "Kept and deployed without a control here: " + text + ".";
}

forms::FormTable<SipIntercomDevice> sipIntercomDeviceForm(std::vector<PanelSpec> panels,
                                                          std::vector<PageSpec> pages) {
  using namespace forms;
  // The rows' closures each hold a share of this object, so the panels and pages live as long as
  // any row does, even after this function has returned.
  const Shared project = std::make_shared<const Project>(Project{std::move(panels), std::move(pages)});
  return {
      row(&R::label, "Name", textField(), "").hint("e.g. Front Door"),
      row(&R::deviceType, "Device type", keptDropdown(intercomDeviceTypeOptions()), ""),
      row(&R::sipUsername, "SIP Username", textField(), ""),
      row(&R::sipPassword, "SIP Password", textField({.obscure = true}), ""),
      ringtoneEnabledRow<R>(),
      ringtoneRow<R>(),
      row(&R::commandToExecute, "External KNX Trigger", keptDropdown(ringActionOptions(false)), "")
          .named("trigger"),
      triggerAddressRow<R>(),
      triggerValueRow<R>(),
      triggerPulseRow<R>(),
      openPageRow(project),
      panelRow(project),
      noPanelsRow(project),
      pageRow(project),
      noPagesRow(project),
      keptCameraFieldsRow(),
  };
}

}  // namespace orbisane::views::sip
