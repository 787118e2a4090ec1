#include "views/devices/WateringPanelPropertiesForm.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "data/DashboardFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "views/controls/DialogParts.h"
#include "views/devices/DashboardPropertiesForm.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ObjectFormParts.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

constexpr const char* kSummaryName = "watering-panel-properties-zones-summary";

DashboardFormSpec wateringPanelSpec() {
  return {"watering-panel", "Watering Panel Properties", &wateringPanelFieldHelp(),
          objectTypeHelp("irrigation-panel").text};
}

int zonesOf(const forms::PropertyFormSite& site) { return site.engines.wateringManager.numberOfZones(); }

}  // namespace

std::string wateringZoneSummary(int zones) {
  if (zones <= 0) return "No zones configured yet.";
  return std::to_string(zones) + " zone" + (zones == 1 ? "" : "s") + " configured.";
}

namespace {

// How many zones the Watering Manager has, over a note that the panel shows them all.
QWidget* summaryBox(QWidget* host, int zones) {
  auto* box = new QFrame(host);
  box->setObjectName(kSummaryName);
  box->setStyleSheet(QStringLiteral("QFrame#%1 { background: #EEF6FB; border: 1px solid #C9DEEA; "
                                    "border-radius: 8px; }")
                         .arg(kSummaryName));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(12, 10, 12, 10);
  auto* count = new QLabel(box);
  count->setObjectName(QString(kSummaryName) + "-count");
  QFont semiBold = count->font();
  semiBold.setWeight(QFont::DemiBold);
  count->setFont(semiBold);
  column->addWidget(count);
  QLabel* note =
      mutedLabel(QStringLiteral("This panel always shows every zone from Server > Internal services "
                                "> Watering Manager - it has no zone list of its own."),
                 0.85);
  note->setParent(box);
  note->setWordWrap(true);
  column->addWidget(note);
  count->setText(QString::fromStdString(wateringZoneSummary(zones)));
  return box;
}

forms::ObjectFormTable wateringPanelRows(const forms::PropertyFormSite& site, forms::ObjectFormFrame&) {
  using namespace forms;
  // The summary box is a help group of its own.
  ObjectRow summary =
      ObjectRow(part("zones-summary", "",
                     customControl([zones = zonesOf(site)](
                                       FieldEditor& editor) { return summaryBox(editor.host(), zones); },
                                   {}, false)))
          .helpTitled("Configured Zones");
  return dashboardTable("watering-panel", {section("Data Source"), summary});
}

// The number of zones is read anew at every showing, never stored.
void showZones(forms::ObjectFormFrame& frame, const forms::PropertyFormSite& again) {
  if (auto* count = frame.findChild<QLabel*>(QString(kSummaryName) + "-count"))
    count->setText(QString::fromStdString(wateringZoneSummary(zonesOf(again))));
}

// The form of the watering panel, a summary of the one Watering Manager service: its label, how many
// zones the Watering Manager has and its geometry. Showing it writes nothing.
const bool registered = forms::registerPropertyForm("WateringPanelPropertiesForm", [] {
  return forms::objectForm(objectFormSpecOf(wateringPanelSpec()),
                           {.rows = wateringPanelRows, .edited = {}, .refreshed = showZones});
});

}  // namespace

}  // namespace orbisane::views::devices
