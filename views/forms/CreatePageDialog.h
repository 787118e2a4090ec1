#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "models/CreatePageResult.h"
#include "orbisane_app_export.h"

class QComboBox;
class QLineEdit;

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

  // Validates, builds the result and closes the dialog.
  void submit();

 private:
  void buildLayout();

  bool isPopup_;
  std::string fontType_ = "Arial Bold";
  QLineEdit* nameField_ = nullptr;
  QLineEdit* fontSizeField_ = nullptr;
  QLineEdit* popupSizeField_ = nullptr;
  QComboBox* fontTypeBox_ = nullptr;
  std::optional<CreatePageResult> result_;
};

}  // namespace orbisane::views
