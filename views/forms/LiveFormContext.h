#pragma once

#include <optional>

#include <QObject>

#include "orbisane_app_export.h"
#include "views/forms/FormContext.h"

namespace orbisane::forms {

// The context of one shown form as the pane handed it last. A form's own parts (a button, a field
// that edits no field of the record) read it when the user acts and follow it through `shown`.
class ORBISANE_APP_EXPORT LiveFormContext : public QObject {
  Q_OBJECT
 public:
  explicit LiveFormContext(FormContext context, QObject* parent = nullptr);

  const FormContext& current() const { return *current_; }
  // Takes the newer context and tells the parts.
  void show(FormContext context);

 signals:
  void shown();

 private:
  std::optional<FormContext> current_;  // always set; optional only to be replaced whole
};

}  // namespace orbisane::forms
