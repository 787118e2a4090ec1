/*
 * Wraps a generated form in a fixed-size modal dialog and keeps a working copy of the edited
 * input. An edit reaches changed() as a complete NetworkInput, which replaces the copy and goes on
 * to the owner's callback. The form's test button leads to openTest(), which hands the current
 * copy to a second dialog.
 */
#include "views/netio/DataFormatDialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/forms/FormBuilder.h"
#include "views/netio/DataFormatRows.h"
#include "views/netio/DataFormatTestDialog.h"

namespace orbisane::views::netio {

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 680;
constexpr const char* kSubtitle =
    "Configure the request parameters and response parsing for the selected virtual input.";

}  // namespace

DataFormatDialog::DataFormatDialog(const NetworkInput& input, Change onChange, QWidget* parent)
    : QDialog(parent), input_(input), onChange_(std::move(onChange)) {
  setObjectName("network-input-format");
  setWindowTitle("Data Format Editor");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("Data Format Editor", QIcon(), "Close", [this] { accept(); });
  if (auto* close = title->findChild<QToolButton*>()) close->setObjectName("network-input-format-close");
  layout->addWidget(title);
  layout->addWidget(mutedLabel(kSubtitle));

  form_ = forms::buildForm<NetworkInput>(forms::FormKey{"network-input", input.id()},
                                         dataFormatForm([this] { openTest(); }), input,
                                         [this](const NetworkInput& next, SaveRule) { changed(next); });
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("network-input-format-list");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(form_);
  // The stretch of 1 gives the scroll area the spare height, so a long form scrolls while the
  // footer stays in view.
  layout->addWidget(scroll, 1);
  layout->addWidget(buildFooter());
}

DataFormatDialog::~DataFormatDialog() = default;

void DataFormatDialog::changed(const NetworkInput& next) {
  // Stored before the callback runs, so code that reads input() from there sees the new value.
  input_ = next;
  if (onChange_) onChange_(input_);
}

std::unique_ptr<DataFormatTestDialog> DataFormatDialog::testDialog() {
  return std::make_unique<DataFormatTestDialog>(input_, this);
}

// The temporary owner lives to the end of the statement, so the dialog is deleted once exec()
// returns.
void DataFormatDialog::openTest() { testDialog()->exec(); }

QWidget* DataFormatDialog::buildFooter() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName("network-input-format-save");
  // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in a
  // text field could press it and close the dialog.
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(save);
  return row;
}

}  // namespace orbisane::views::netio
