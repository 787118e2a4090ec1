/*
 * Runs a pasted reply through the response parser and shows the outcome as text. Simulate passes
 * the content of the sample box to resultLine(), which calls the parser and turns whichever type
 * comes back into text for the read-only box. The dialog parses with its own copy of the input, so
 * edits made elsewhere do not reach an open test. resultLine() is static and touches no widget, so
 * the conversion can be used without building the dialog.
 */
#include "views/netio/DataFormatTestDialog.h"

#include <type_traits>
#include <variant>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "utils/NetworkIoResponseParser.h"
#include "utils/Numbers.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views::netio {

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 620;
constexpr const char* kSubtitle =
    "Try the response parsing and post-processing rules against a live or pasted sample.";

QPlainTextEdit* textBox(QWidget* parent, const char* name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  styleFieldInput(box);
  box->setFont(theme::monospaceFont());
  return box;
}

}  // namespace

std::string DataFormatTestDialog::resultLine(std::string_view sample, const NetworkInput& input) {
  // A failed parse arrives as one of the variant's alternatives, so it is handled here beside the
  // values instead of in a catch block.
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // Types are matched exactly and branches that do not apply are not compiled, so a new
        // alternative in the variant must either suit std::to_string or get its own branch.
        if constexpr (std::is_same_v<T, NetworkIoParseException>) {
          return "Error: " + value.message();
        } else if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, double>) {
          // std::to_string would write 21.5 as 21.500000, hence the separate text function for
          // reals.
          return shortestRealText(value);
        } else if constexpr (std::is_same_v<T, bool>) {
          // Without this branch a bool would fall through to std::to_string and show as 1 or 0.
          return value ? "true" : "false";
        } else {
          return std::to_string(value);
        }
      },
      NetworkIoResponseParser::simulate(sample, input));
}

DataFormatTestDialog::DataFormatTestDialog(NetworkInput input, QWidget* parent)
    : QDialog(parent), input_(std::move(input)) {
  setObjectName("network-input-test");
  setWindowTitle("Data Format Test");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  QVBoxLayout* layout = dialogColumn(this, 10);
  QWidget* title = dialogTitleRow("Data Format Test", QIcon(), "Close", [this] { accept(); });
  if (auto* close = title->findChild<QToolButton*>()) close->setObjectName("network-input-test-close");
  layout->addWidget(title);
  layout->addWidget(mutedLabel(kSubtitle));
  layout->addWidget(fieldCaption("Insert raw JSON/XML/Text received from external service"));
  sample_ = textBox(this, "network-input-test-raw");
  layout->addWidget(sample_, 1);
  layout->addWidget(fieldCaption("Elaborated data from response"));
  result_ = textBox(this, "network-input-test-result");
  result_->setReadOnly(true);
  result_->setFixedHeight(72);
  layout->addWidget(result_);
  layout->addWidget(buildFooter());
}

DataFormatTestDialog::~DataFormatTestDialog() = default;

void DataFormatTestDialog::simulate() {
  // The temporary std::string holds the sample as UTF-8 and lives until the statement ends, so the
  // string_view made from it stays valid during the parse.
  result_->setPlainText(QString::fromStdString(resultLine(sample_->toPlainText().toStdString(), input_)));
}

QWidget* DataFormatTestDialog::buildFooter() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* back = plainButton("Back to config");
  back->setObjectName("network-input-test-back");
  back->setFlat(true);
  back->setAutoDefault(false);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(back);
  QPushButton* run = accentButton("Simulate");
  run->setObjectName("network-input-test-simulate");
  run->setAutoDefault(false);
  connect(run, &QPushButton::clicked, this, [this] { simulate(); });
  layout->addWidget(run);
  return row;
}

}  // namespace orbisane::views::netio
