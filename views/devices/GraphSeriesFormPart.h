#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "core/Json.h"
#include "models/GraphSeries.h"
#include "models/OptionList.h"
#include "orbisane_app_export.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// The series rows of the graph's form, under the caption "SERIES (n)": one box per entry of the graph's
// "graphSeries", then "Add Series" (disabled, with a note, while the History Recorder has no channel).
// A series box offers its channel (or "No channels configured" when there is none), its colour swatch,
// its label field (kept per series, never refilled while the form lives) and a delete button. Each
// change writes the whole list: the series in their order, an entry that is no series (not a map, no
// text id) kept where it stands as it was, shown as a read-only row. The rows follow the list they are
// shown at each redraw. Showing writes nothing: a channel that is gone shows as "<id> (not found)" and
// stays until the user picks another.
//
// Controls are named by the form's names, "-series-", the row's position from 0 and the part:
// "graph-properties-series-0-channel", "-color", "-label", "-delete", "-unreadable"; the caption
// "graph-properties-series-caption", the button "graph-properties-add-series" and its note
// "graph-properties-series-note".
namespace orbisane::views::devices {

class ORBISANE_APP_EXPORT GraphSeriesFormPart : public QWidget {
  Q_OBJECT
 public:
  using Write = std::function<void(const Json& list)>;

  // channels: the History Recorder's channel options in its order (id, caption).
  GraphSeriesFormPart(std::string names, OptionList channels, Write write, QWidget* parent = nullptr);
  ~GraphSeriesFormPart() override;

  // The caption whose count the part keeps ("SERIES (2)").
  void setCaption(QLabel* caption);
  // Shows the graph's stored list (nullptr or anything but a list: none).
  void show(const Json* stored);

 private:
  struct Box;
  Box& boxFor(const std::string& key, const GraphSeries& series);
  QWidget* unreadableBox(const Json& entry, int position);
  void showBox(Box& box, const GraphSeries& series, int position);
  std::vector<GraphSeries> readableSeries() const;

  using Change = std::function<std::optional<GraphSeries>(const GraphSeries&)>;
  Json listWith(const std::string& id, const Change& change) const;
  void addSeries();
  void removeSeries(const std::string& id);
  void updateSeries(const std::string& id, const std::function<GraphSeries(const GraphSeries&)>& change);
  void writeList(Json list);

  std::string names_;
  OptionList channels_;
  Write write_;
  Json shown_ = Json::array();
  QLabel* caption_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  QPushButton* add_ = nullptr;
  QLabel* note_ = nullptr;
  // The series boxes by series id and occurrence ("id#0"); they hold each series' label field.
  std::map<std::string, Box*> boxes_;
  std::vector<QWidget*> unreadable_;
};

}  // namespace orbisane::views::devices
