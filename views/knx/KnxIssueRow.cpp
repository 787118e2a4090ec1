/*
 * Lays out one finding as a row: its sign, its lines of text, then its buttons. The constructor
 * copies the finding's values into child widgets and moves the callbacks into the buttons' click
 * handlers, so the finding itself need not outlive the call. The row's children are made without a
 * parent and get one when a layout takes them.
 */
#include "views/knx/KnxIssueRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views::knx {

namespace {

constexpr int kSignSize = 20;
const QColor kErrorRed(0xD9, 0x36, 0x36);
const QColor kWarningAmber(0xE0, 0x8E, 0x0B);

// A severity other than error gets the warning sign, with its own object name, icon and colour.
QLabel* signOf(KnxIssueSeverity severity) {
  auto* sign = new QLabel;
  const bool error = severity == KnxIssueSeverity::error;
  sign->setObjectName(error ? "knx-check-error-sign" : "knx-check-warning-sign");
  sign->setPixmap(theme::iconPixmap(error ? "error" : "warning", kSignSize, error ? kErrorRed : kWarningAmber,
                                    sign->devicePixelRatioF()));
  sign->setFixedSize(kSignSize, kSignSize);
  return sign;
}

QLabel* wrappingLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  // Without this QLabel guesses the format, and a name or message holding markup would be rendered
  // as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

bool KnxIssueRow::canSkip(const KnxIssue& issue) { return issue.kind != KnxIssueKind::typeMismatch; }

KnxIssueRow::KnxIssueRow(const KnxIssue& issue, std::function<void()> onSkip,
                         std::function<void()> onGoToObject, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(10);
  layout->addWidget(signOf(issue.severity), 0, Qt::AlignTop);
  // The stretch of 1 gives the spare width to the text; the sign and the buttons have 0 and keep
  // to their own size.
  layout->addWidget(buildLines(issue), 1);
  layout->addWidget(buildActions(issue, std::move(onSkip), std::move(onGoToObject)), 0, Qt::AlignTop);
}

QWidget* KnxIssueRow::buildLines(const KnxIssue& issue) {
  auto* lines = new QWidget;
  auto* layout = new QVBoxLayout(lines);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  QLabel* place = wrappingLabel(QString::fromStdString(issue.where));
  QFont font = place->font();
  font.setWeight(QFont::DemiBold);
  place->setFont(font);
  layout->addWidget(place);
  layout->addWidget(wrappingLabel(QString::fromStdString(issue.field + ": " + issue.groupAddress)));
  QLabel* message = wrappingLabel(QString::fromStdString(issue.message));
  muteLabel(message);
  layout->addWidget(message);
  return lines;
}

// Adds up to two buttons, and with neither it returns an empty widget. A click calls the callback
// without testing it, so onSkip must hold a function whenever canSkip is true, and onGoToObject
// whenever the finding has an object id; an empty std::function throws when called.
QWidget* KnxIssueRow::buildActions(const KnxIssue& issue, std::function<void()> onSkip,
                                   std::function<void()> onGoToObject) {
  auto* actions = new QWidget;
  auto* layout = new QHBoxLayout(actions);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  if (canSkip(issue)) {
    QPushButton* skip = plainButton("Skip");
    skip->setObjectName(QString::fromStdString("knx-check-skip-" + issue.skipKey()));
    skip->setToolTip("Do not report this address again for this project");
    // The row is the connection's context, so the handler goes with the row. The lambda owns the
    // moved callback.
    connect(skip, &QPushButton::clicked, this, [onSkip = std::move(onSkip)] { onSkip(); });
    layout->addWidget(skip);
  }
  if (issue.objectId) {
    QPushButton* go = plainButton("Go to object");
    go->setObjectName(QString::fromStdString("knx-check-go-" + *issue.objectId));
    connect(go, &QPushButton::clicked, this, [onGoToObject = std::move(onGoToObject)] { onGoToObject(); });
    layout->addWidget(go);
  }
  return actions;
}

}  // namespace orbisane::views::knx
