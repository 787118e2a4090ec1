#pragma once

#include <string>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/forms/FormContext.h"

namespace orbisane::forms {

class FormView;
class LiveFormContext;
struct FieldTouch;

// What the frame of a property form shows and how it names its widgets.
struct PropertyFormSpec {
  std::string names;        // "knx-properties": the frame is "knx-properties-list", its heading
                            // "knx-properties-heading", a field "knx-properties-" and its key
  std::string heading;      // "KNX Engine"
  std::string generalHelp;  // reported for a touched row without help of its own (a section heading)
  // A field saved at once is stored and saved also when the user chose the value it already holds (a
  // drop-down's shown entry picked again); otherwise a change that leaves the record as held stores
  // nothing.
  bool storesRepeatedPicks = false;
};

// The one frame of a property form: the heading over the form's rows, in one column, and the help
// hook: touching a row reports its caption and help (or the general help) to the context's help
// callback. It holds the context the pane handed last for the form's own parts.
class ORBISANE_APP_EXPORT PropertyFormFrame : public QWidget {
  Q_OBJECT
 public:
  PropertyFormFrame(PropertyFormSpec spec, FormContext context, QWidget* parent = nullptr);

  const PropertyFormSpec& spec() const { return spec_; }
  FormView* form() const { return form_; }
  const LiveFormContext& context() const { return *context_; }
  // The newer context of a refresh.
  void showContext(FormContext context);

 private:
  void reportHelp(const FieldTouch& touch) const;

  PropertyFormSpec spec_;
  LiveFormContext* context_ = nullptr;
  FormView* form_ = nullptr;
};

}  // namespace orbisane::forms
