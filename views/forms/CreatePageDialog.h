#pragma once

#include <memory>
#include <optional>

#include <QDialog>

#include "models/CreatePageResult.h"
#include "models/PageSpec.h"
#include "orbisane_app_export.h"

namespace orbisane::views {

// The small modal dialog that names a new page or popup and chooses its font and popup size. It only
// collects values; an empty name keeps it open without a message.
class ORBISANE_APP_EXPORT CreatePageDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CreatePageDialog(bool isPopup, QWidget* parent = nullptr);

  // Shows the dialog modally; none when it was closed without "Create".
  static std::optional<CreatePageResult> ask(bool isPopup, QWidget* parent);

  const std::optional<CreatePageResult>& result() const { return result_; }

  ~CreatePageDialog() override;

  // Validates, builds the result and closes the dialog.
  void submit();

 private:
  void buildLayout();
  void focusName();

  bool isPopup_;
  std::unique_ptr<PageSpec> values_;  // the new page as the user fills it in
  std::optional<CreatePageResult> result_;
};

}  // namespace orbisane::views
