#pragma once

#include "models/OptionList.h"
#include "views/forms/ObjectForm.h"

class QLabel;

namespace orbisane::views::devices {

class GraphSeriesFormPart;

// The form of a trend graph: its label, access control, the axes (labels, Default View, Show Legend,
// Hidden), the series bound to History Recorder channels, and the geometry. On the frame of every
// object form; showing it writes nothing. The series rows follow the object at every redraw
// (showObject); every other field keeps what the user typed while the form lives.
class ORBISANE_APP_EXPORT GraphPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  // channels: the History Recorder's channel options (configuredHistoryRecorderSystemObjectOptions).
  GraphPropertiesForm(const SmartObject& object, OptionList channels, Change onChange,
                      forms::HelpCallback onHelp, QWidget* parent = nullptr);

  // The object as the project holds it after a change: its series rows are shown anew.
  void showObject(const SmartObject& object);

 private:
  forms::ObjectFormTable table();

  OptionList channels_;
  Change onChange_;
  QLabel* seriesCaption_ = nullptr;
  GraphSeriesFormPart* series_ = nullptr;
};

}  // namespace orbisane::views::devices
