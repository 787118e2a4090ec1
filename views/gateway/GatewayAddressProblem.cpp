/*
 * Puts a line under an address field that shows what GatewayDeployService::addressError says of
 * its text, checked once when built and again on each change.
 */
#include "views/gateway/GatewayAddressProblem.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "services/GatewayDeployService.h"

namespace orbisane::views::gateway {

namespace {

const QColor kProblemRed(0xDC, 0x26, 0x26);

void showProblemOf(const QString& address, QLabel* line) {
  const std::optional<QString> problem = GatewayDeployService::addressError(address);
  line->setText(problem.value_or(QString()));
  line->setVisible(problem.has_value());
}

}  // namespace

QWidget* withAddressProblem(QLineEdit* field) {
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(field);
  auto* line = new QLabel;
  line->setObjectName(field->objectName() + "-problem");
  line->setTextFormat(Qt::PlainText);
  line->setWordWrap(true);
  line->setStyleSheet(QStringLiteral("color: %1;").arg(kProblemRed.name()));
  column->addWidget(line);
  // The first check is made by hand because textChanged fires only for later changes, setText
  // included. It comes after addWidget: a label shown without a parent would open as a window of
  // its own.
  showProblemOf(field->text(), line);
  QObject::connect(field, &QLineEdit::textChanged, line,
                   [line](const QString& address) { showProblemOf(address, line); });
  return holder;
}

}  // namespace orbisane::views::gateway
