#include <memory>

#include <QLabel>

#include "data/GraphClockPictureHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/EngineValueOptions.h"
#include "models/ObjectTypeProperties.h"
#include "models/OptionList.h"
#include "views/controls/DialogParts.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/GraphSeriesFormPart.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ObjectFormParts.h"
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

// The series part and the heading over it, made with the form's rows.
struct SeriesPart {
  QLabel* caption = nullptr;
  GraphSeriesFormPart* series = nullptr;
};

forms::ObjectFormTable graphTable(const forms::PropertyFormSite& site, forms::ObjectFormFrame&) {
  using namespace forms;
  using G = GraphProperties;
  const ObjectFrame& frame = objectFrameOf("graph");
  const OptionList channels = EngineValueOptions::configuredHistoryRecorderSystemObjectOptions(
      site.engines.historyRecorder.channels());
  auto made = std::make_shared<SeriesPart>();
  // The caption answers to "Series"; the boxes under it show no help of their own.
  ObjectRow caption = ObjectRow(part(std::string(G::series.key()), "",
                                     customControl(
                                         [made](FieldEditor& editor) {
                                           made->caption = views::sectionHeading(QString());
                                           made->caption->setParent(editor.host());
                                           return made->caption;
                                         },
                                         {}, false)))
                          .helpTitled("Series");
  ObjectRow rows = ObjectRow(
      part("", "",
           customControl(
               [made, channels, onChange = site.edit.object, object = site.object](FieldEditor& editor) {
                 made->series = new GraphSeriesFormPart(
                     kNames, channels,
                     [onChange](const Json& list) {
                       if (onChange) onChange({{std::string(G::series.key()), list}});
                     },
                     editor.host());
                 made->series->setCaption(made->caption);
                 made->series->show(G::series.read(*object));
                 return made->series;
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

// The series rows follow the object at every redraw; every other field keeps what the user typed while
// the form lives.
void showStoredSeries(forms::ObjectFormFrame& frame, const forms::PropertyFormSite& again) {
  if (auto* series = frame.findChild<GraphSeriesFormPart*>())
    series->show(GraphProperties::series.read(*again.object));
}

// The form of a trend graph: its label, access control, the axes (labels, Default View, Show Legend,
// Hidden), the series bound to History Recorder channels, and the geometry. Showing it writes nothing.
const bool registered = forms::registerPropertyForm("GraphPropertiesForm", [] {
  return forms::objectForm(graphSpec(), {.rows = graphTable, .edited = {}, .refreshed = showStoredSeries});
});

}  // namespace

}  // namespace orbisane::views::devices
