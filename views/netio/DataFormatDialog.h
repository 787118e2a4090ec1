#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "models/NetworkInput.h"
#include "orbisane_app_export.h"

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::netio {

class DataFormatTestDialog;

// "Data Format Editor" of one virtual input: its request parameters and how its replies are parsed
// and converted. Every change is handed at once, as the whole input, to the callback; the close
// button and "Save Changes" only close the dialog. A field that a choice hides keeps what was typed
// in it and shows it again when it comes back.
class ORBISANE_APP_EXPORT DataFormatDialog : public QDialog {
  Q_OBJECT
 public:
  using Change = std::function<void(const NetworkInput& next)>;

  DataFormatDialog(const NetworkInput& input, Change onChange, QWidget* parent = nullptr);
  ~DataFormatDialog() override;

  // The input with every change made so far.
  const NetworkInput& input() const { return input_; }
  // The offline test on the input as it is now, not yet shown.
  std::unique_ptr<DataFormatTestDialog> testDialog();

 private:
  QWidget* buildFooter();
  void changed(const NetworkInput& next);
  void openTest();

  NetworkInput input_;
  Change onChange_;
  forms::FormView* form_ = nullptr;
};

}  // namespace orbisane::views::netio
