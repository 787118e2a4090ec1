/*
 * Shows the result of a KNX check as a list of findings and turns the user's click into a single
 * outcome. The constructor builds the widgets once; after that, refresh() rewrites what depends on
 * the findings left, at first and after each skip. A skip keeps the dialog open, while the other
 * buttons go through answer(), which stores the outcome and closes. showKnxCheckDialog() opens the
 * dialog without blocking and passes the stored outcome on when it finishes.
 */
#include "views/knx/KnxCheckDialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/RetiredWidget.h"
#include "views/controls/RowsTogether.h"
#include "views/knx/KnxIssueRow.h"

namespace orbisane::views::knx {

namespace {

constexpr qreal kTitlePoints = 18;
// The starting width; it lies between kMinWidth (680) and kMaxWidth (720), so the limits set in
// the constructor leave it as it is.
constexpr int kWidth = 700;

QString counted(qsizetype count, const QString& one, const QString& many) {
  return QString::number(count) + " " + (count == 1 ? one : many);
}

// A button drawn as its text alone, in the accent colour.
QPushButton* textButton(const QString& objectName, const QString& text) {
  QPushButton* button = plainButton(text);
  button->setObjectName(objectName);
  button->setFlat(true);
  button->setStyleSheet(
      QString("QPushButton { border: none; background: transparent; color: %1; font-weight: 600; }"
              "QPushButton:hover { background: #F1EEFE; }")
          .arg(theme::accentColor().name()));
  return button;
}

// Finds the label by its object name inside the ready-made title row; a row without such a label
// keeps its look.
void useTitleFont(QWidget* titleRow) {
  auto* title = titleRow->findChild<QLabel*>("dialog-title");
  if (title == nullptr) return;
  QFont font = title->font();
  font.setPointSizeF(kTitlePoints);
  font.setBold(true);
  title->setFont(font);
}

}  // namespace

// issues_ and skipped_ read from the member result_, not from the parameter, which has been moved
// from by then. This relies on result_ being declared before them in the class. skipped_ starts at
// the count the check brought along, so findings skipped earlier are counted too.
KnxCheckDialog::KnxCheckDialog(KnxCheckResult result, QString deployButtonText,
                               std::function<void(const KnxIssue&)> onSkip, QWidget* parent)
    : QDialog(parent),
      result_(std::move(result)),
      deployButtonText_(std::move(deployButtonText)),
      onSkip_(std::move(onSkip)),
      issues_(result_.issues),
      skipped_(result_.skippedCount) {
  setObjectName("knx-check-dialog");
  setWindowTitle("KNX check");
  setModal(true);
  setMinimumWidth(kMinWidth);
  setMaximumWidth(kMaxWidth);
  setMaximumHeight(kMaxHeight);
  styleAsWhiteDialog(this);
  dimWindowsBeneath(this);
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("KNX group addresses do not match the imported file", QIcon(), "Close",
                                  [this] { reject(); });
  useTitleFont(title);
  layout->addWidget(title);
  summary_ = new QLabel;
  summary_->setObjectName("knx-check-summary");
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  if (!result_.fileHasTypes) {
    QLabel* note = mutedLabel(
        "The imported file has no data types, so only missing addresses were checked, not their types.");
    note->setObjectName("knx-check-no-types");
    note->setWordWrap(true);
    layout->addWidget(note);
  }
  layout->addWidget(buildList(), 1);
  layout->addWidget(buildButtons());
  // Needs both build calls done, as it writes to the widgets they create. It also has to come
  // before the resize, so that the size hint includes the summary and the rows; a long list is cut
  // at kMaxHeight and scrolls.
  refresh();
  resize(kWidth, sizeHint().height());
}

QWidget* KnxCheckDialog::buildList() {
  auto* list = new QFrame;
  list->setObjectName("knx-check-list");
  list->setStyleSheet(
      "QFrame#knx-check-list { background: white; border: 1px solid #E4E6EE; border-radius: 8px; }");
  rows_ = new QVBoxLayout(list);
  // One pixel on each side keeps the rows off the border that the frame draws.
  rows_->setContentsMargins(1, 1, 1, 1);
  rows_->setSpacing(0);
  scroller_ = new QScrollArea;
  scroller_->setObjectName("knx-check-scroller");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidgetResizable(true);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller_->setWidget(list);
  return scroller_;
}

QWidget* KnxCheckDialog::buildButtons() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->setSpacing(8);
  showSkipped_ = textButton("knx-check-show-skipped", QString());
  connect(showSkipped_, &QPushButton::clicked, this, [this] { answer(KnxCheckOutcome::showSkipped()); });
  layout->addWidget(showSkipped_);
  layout->addStretch(1);
  deployAnyway_ = textButton("knx-check-deploy-anyway", deployButtonText_);
  connect(deployAnyway_, &QPushButton::clicked, this, [this] { answer(KnxCheckOutcome::deployAnyway()); });
  layout->addWidget(deployAnyway_);
  QPushButton* fix = accentButton("Go back and fix");
  fix->setObjectName("knx-check-fix");
  connect(fix, &QPushButton::clicked, this, [this] { answer(KnxCheckOutcome::fix()); });
  layout->addWidget(fix);
  return row;
}

// The outcome is stored before accept(), because accept() emits finished and the handler there
// reads outcome(). Closing through the title row calls reject() instead and leaves the initial
// fix.
void KnxCheckDialog::answer(KnxCheckOutcome outcome) {
  outcome_ = std::move(outcome);
  accept();
}

void KnxCheckDialog::skip(const KnxIssue& issue) {
  const KnxIssue skipped = issue;  // the row that holds `issue` goes in refresh()
  if (onSkip_) onSkip_(skipped);
  const auto found = std::find(issues_.begin(), issues_.end(), skipped);
  // Removes one entry only: of two equal findings, the second stays listed.
  if (found != issues_.end()) issues_.erase(found);
  ++skipped_;
  refresh();
}

// With the last finding gone the list is hidden and the deploy button reads "Continue", but a
// click on it still answers deployAnyway.
void KnxCheckDialog::refresh() {
  summary_->setText(summaryText());
  scroller_->setVisible(!issues_.empty());
  refillRows();
  showSkipped_->setText(QString::number(skipped_) + " skipped, show again");
  showSkipped_->setVisible(skipped_ > 0);
  deployAnyway_->setText(issues_.empty() ? QString("Continue") : deployButtonText_);
}

// Rebuilds all rows from issues_ and puts the list back where the user had scrolled to. Dividers
// go between rows only, so three findings give five widgets.
void KnxCheckDialog::refillRows() {
  const int scrolled = scroller_->verticalScrollBar()->value();
  retireLayoutContents(rows_);
  std::vector<QWidget*> rows;
  for (std::size_t i = 0; i < issues_.size(); ++i) {
    const KnxIssue& issue = issues_[i];
    if (i > 0) rows.push_back(divider());
    // Both callbacks hold their own copy of the finding, since erasing from issues_ shifts its
    // elements.
    rows.push_back(new KnxIssueRow(
        issue, [this, issue] { skip(issue); },
        [this, issue] { answer(KnxCheckOutcome::goToObject(*issue.objectId)); }));
  }
  // Shown at once, not when the layout gets round to it.
  if (QWidget* box = addRowsTogether(rows_, rows)) box->show();
  // The list must have its new height before the scroll value is set, since the bar limits the
  // value to its current range. After a skip near the end, the old value may exceed the range and
  // then lands on the new maximum.
  scroller_->widget()->adjustSize();
  scroller_->verticalScrollBar()->setValue(scrolled);
}

QString KnxCheckDialog::summaryText() const {
  if (issues_.empty()) return "Nothing left to fix. You can go on and deploy.";
  const auto errors = std::count_if(issues_.begin(), issues_.end(),
                                    [](const KnxIssue& i) { return i.severity == KnxIssueSeverity::error; });
  // Whatever is not an error counts as a warning: three findings with one error read "1 problem
  // and 2 warnings". As the list is not empty here, at least one of the two parts is present.
  const auto warnings = static_cast<qsizetype>(issues_.size()) - errors;
  QStringList counts;
  if (errors > 0) counts << counted(errors, "problem", "problems");
  if (warnings > 0) counts << counted(warnings, "warning", "warnings");
  return "Found " + counts.join(" and ") + " in the " + QString::number(result_.checkedCount) +
         " group addresses this project uses, checked against the KNX file you imported. The gateway cannot "
         "use "
         "an address that is not in the file, or one with the wrong data type. Correct them in the project, "
         "skip "
         "an address you use on purpose without ETS knowing it, or deploy anyway.";
}

KnxCheckDialog* showKnxCheckDialog(QWidget* context, const KnxCheckResult& result,
                                   std::function<void(const KnxIssue&)> onSkip,
                                   std::function<void(const KnxCheckOutcome&)> onOutcome,
                                   const QString& deployButtonText) {
  auto* dialog = new KnxCheckDialog(result, deployButtonText, std::move(onSkip), context);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The handler runs while the dialog still exists, since delete-on-close defers the deletion to
  // the event loop. onOutcome is called without a test, so it must hold a function, whereas onSkip
  // may be empty.
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [dialog, onOutcome = std::move(onOutcome)] { onOutcome(dialog->outcome()); });
  // Returns at once, so both callbacks run after the caller has gone on; what they capture has to
  // live until the dialog closes.
  dialog->open();
  return dialog;
}

}  // namespace orbisane::views::knx
