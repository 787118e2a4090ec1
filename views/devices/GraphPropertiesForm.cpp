#include "views/devices/GraphPropertiesForm.h"

#include <QLabel>

#include "data/GraphClockPictureHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/EngineValueOptions.h"
#include "models/ObjectTypeProperties.h"
#include "views/controls/DialogParts.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/GraphSeriesFormPart.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

constexpr const char* kNames = "graph-properties";

forms::ObjectFormSpec graphSpec() {
  return {kNames, "Graph Properties", &graphFieldHelp(), objectTypeHelp("graph").text};
}

std::vector<forms::Option> defaultViewOptions() {
  return {{Json("day"), "Day"}, {Json("week"), "Week"}, {Json("month"), "Month"}};
}

}  // namespace

GraphPropertiesForm::GraphPropertiesForm(const SmartObject& object, OptionList channels, Change onChange,
                                         forms::HelpCallback onHelp, QWidget* parent)
    : forms::ObjectFormFrame(graphSpec(), object, onChange, std::move(onHelp), parent),
      channels_(std::move(channels)),
      onChange_(std::move(onChange)) {
  showTable(table());
  showObject(object);
}

void GraphPropertiesForm::showObject(const SmartObject& object) {
  if (series_ != nullptr) series_->show(GraphProperties::series.read(object));
}

forms::ObjectFormTable GraphPropertiesForm::table() {
  using namespace forms;
  using G = GraphProperties;
  const ObjectFrame& frame = objectFrameOf("graph");
  // The caption answers to "Series"; the boxes under it show no help of their own.
  ObjectRow caption = ObjectRow(part(std::string(G::series.key()), "",
                                     customControl(
                                         [this](FieldEditor& editor) {
                                           seriesCaption_ = views::sectionHeading(QString());
                                           seriesCaption_->setParent(editor.host());
                                           return seriesCaption_;
                                         },
                                         {}, false)))
                          .helpTitled("Series");
  ObjectRow rows = ObjectRow(part("", "",
                                  customControl(
                                      [this](FieldEditor& editor) {
                                        series_ = new GraphSeriesFormPart(
                                            kNames, channels_,
                                            [this](const Json& list) {
                                              if (onChange_)
                                                onChange_({{std::string(G::series.key()), list}});
                                            },
                                            editor.host());
                                        series_->setCaption(seriesCaption_);
                                        return series_;
                                      },
                                      {}, false)));
  return join({{objectLabelRow()},
               accessControlRows(frame),
               {section("Axes"), propertyRow(G::xAxisLabel, "X Axis Label", textField(), ""),
                propertyRow(G::yAxisLabel, "Y Axis Label", textField(), ""),
                propertyRow(G::defaultView, "Default View", dropdown(defaultViewOptions()), ""),
                propertyRow(G::showLegend, "Show Legend", toggle("Show Legend"), ""),
                propertyRow(G::hidden, "Hidden", toggle("Hidden"), ""), caption, rows},
               objectGeometryRows()});
}

namespace {

const bool registered = forms::registerPropertyForm("GraphPropertiesForm", [] {
  return [](const forms::PropertyFormSite& site) {
    const OptionList channels = EngineValueOptions::configuredHistoryRecorderSystemObjectOptions(
        site.engines.historyRecorder.channels());
    auto* form = new GraphPropertiesForm(*site.object, channels, site.edit.object, site.onHelp);
    return forms::PropertyForm{form, [form](const forms::PropertyFormSite& next) {
                                 if (next.object) form->showObject(*next.object);
                               }};
  };
});

}  // namespace

}  // namespace orbisane::views::devices
