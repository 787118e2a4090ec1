#include "views/devices/WateringPanelPropertiesForm.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "data/DashboardFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "views/controls/DialogParts.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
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

WateringPanelPropertiesForm::WateringPanelPropertiesForm(const SmartObject& object, int zones,
                                                         Change onChange, forms::HelpCallback onHelp,
                                                         QWidget* parent)
    : DashboardPropertiesForm(wateringPanelSpec(), object, std::move(onChange), std::move(onHelp), parent),
      zones_(zones) {
  using namespace forms;
  // The summary box is a help group of its own.
  ObjectRow summary =
      ObjectRow(
          part("zones-summary", "",
               customControl([this](FieldEditor& editor) { return summaryBox(editor.host()); }, {}, false)))
          .helpTitled("Configured Zones");
  showTable(dashboardTable("watering-panel", {section("Data Source"), summary}));
}

QWidget* WateringPanelPropertiesForm::summaryBox(QWidget* host) {
  auto* box = new QFrame(host);
  box->setObjectName(kSummaryName);
  box->setStyleSheet(QStringLiteral("QFrame#%1 { background: #EEF6FB; border: 1px solid #C9DEEA; "
                                    "border-radius: 8px; }")
                         .arg(kSummaryName));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(12, 10, 12, 10);
  count_ = new QLabel(box);
  count_->setObjectName(QString(kSummaryName) + "-count");
  QFont semiBold = count_->font();
  semiBold.setWeight(QFont::DemiBold);
  count_->setFont(semiBold);
  column->addWidget(count_);
  QLabel* note =
      mutedLabel(QStringLiteral("This panel always shows every zone from Server > Internal services "
                                "> Watering Manager - it has no zone list of its own."),
                 0.85);
  note->setParent(box);
  note->setWordWrap(true);
  column->addWidget(note);
  showZones(zones_);
  return box;
}

void WateringPanelPropertiesForm::refresh(const forms::PropertyFormSite& site) {
  DashboardPropertiesForm::refresh(site);
  showZones(zonesOf(site));
}

void WateringPanelPropertiesForm::showZones(int zones) {
  zones_ = zones;
  if (count_ != nullptr) count_->setText(QString::fromStdString(wateringZoneSummary(zones)));
}

namespace {

const bool registered = forms::registerPropertyForm("WateringPanelPropertiesForm", [] {
  return dashboardFormFactory([](const forms::PropertyFormSite& site) {
    return new WateringPanelPropertiesForm(*site.object, zonesOf(site), site.edit.object, site.onHelp);
  });
});

}  // namespace

}  // namespace orbisane::views::devices
