#pragma once

#include <memory>
#include <optional>

#include <QDialog>

#include "models/CreatePageResult.h"
#include "orbisane_app_export.h"

namespace orbisane::views {

// The small modal dialog that names a new page or popup and chooses its font and popup size. It only
// collects values; an empty name keeps it open without a message.
class ORBISANE_APP_EXPORT CreatePageDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kDefaultFontSize = 16;
  static constexpr int kDefaultPopupSize = 70;

  explicit CreatePageDialog(bool isPopup, QWidget* parent = nullptr);

  // Shows the dialog modally; none when it was closed without "Create".
  static std::optional<CreatePageResult> ask(bool isPopup, QWidget* parent);

  const std::optional<CreatePageResult>& result() const { return result_; }

  ~CreatePageDialog() override;

  // Validates, builds the result and closes the dialog.
  void submit();

  // The form's values as the user edits them (defined with the form).
  struct Values;

 private:
  void buildLayout();
  void focusName();

  bool isPopup_;
  std::unique_ptr<Values> values_;  // the form's values as the user edits them
  std::optional<CreatePageResult> result_;
};

}  // namespace orbisane::views
