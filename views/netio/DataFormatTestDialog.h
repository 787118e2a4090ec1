#pragma once

#include <string>
#include <string_view>

#include <QDialog>

#include "models/NetworkInput.h"
#include "orbisane_app_export.h"

class QPlainTextEdit;

namespace orbisane::views::netio {

// "Data Format Test": a pasted sample run through the response parser with the input as it was when
// the test opened. "Simulate" shows the value in its text form, or "Error: " and the reason; the
// input is never changed.
class ORBISANE_APP_EXPORT DataFormatTestDialog : public QDialog {
  Q_OBJECT
 public:
  DataFormatTestDialog(NetworkInput input, QWidget* parent = nullptr);
  ~DataFormatTestDialog() override;

  // The line the result box shows for the sample parsed by the input's rules.
  static std::string resultLine(std::string_view sample, const NetworkInput& input);

 private:
  QWidget* buildFooter();
  void simulate();

  NetworkInput input_;
  QPlainTextEdit* sample_ = nullptr;
  QPlainTextEdit* result_ = nullptr;
};

}  // namespace orbisane::views::netio
