#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QString>

#include "models/KnxCheckResult.h"
#include "orbisane_app_export.h"
#include "views/knx/KnxCheckOutcome.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orbisane::views::knx {

// The findings of the KNX check before a deploy: the user skips single findings for good, goes to
// the object of one, shows the skipped findings again, goes back to fix them, or deploys anyway.
// The dialog works on its own copy of the findings; a skip is reported at once through the skip
// callback. A click outside does not close it; closing it without an answer is "Go back and fix".
class ORBISANE_APP_EXPORT KnxCheckDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMinWidth = 680;
  static constexpr int kMaxWidth = 720;
  static constexpr int kMaxHeight = 640;

  KnxCheckDialog(KnxCheckResult result, QString deployButtonText, std::function<void(const KnxIssue&)> onSkip,
                 QWidget* parent = nullptr);

  // The answer given; fix until the user answers otherwise.
  const KnxCheckOutcome& outcome() const { return outcome_; }

 private:
  QWidget* buildList();
  QWidget* buildButtons();
  void answer(KnxCheckOutcome outcome);
  void skip(const KnxIssue& issue);
  // Shows the findings left, the summary, the skipped count and the deploy button's text.
  void refresh();
  void refillRows();
  QString summaryText() const;

  KnxCheckResult result_;
  QString deployButtonText_;
  std::function<void(const KnxIssue&)> onSkip_;
  std::vector<KnxIssue> issues_;  // the findings not skipped in this dialog
  int skipped_ = 0;
  KnxCheckOutcome outcome_ = KnxCheckOutcome::fix();

  QLabel* summary_ = nullptr;
  QScrollArea* scroller_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  QPushButton* showSkipped_ = nullptr;
  QPushButton* deployAnyway_ = nullptr;
};

// Opens the dialog over the context as a modal dialog and reports the answer once it closes, with
// fix when it was closed without one. The deploy button reads deployButtonText. Returns the dialog,
// which deletes itself after answering.
ORBISANE_APP_EXPORT KnxCheckDialog* showKnxCheckDialog(QWidget* context, const KnxCheckResult& result,
                                                       std::function<void(const KnxIssue&)> onSkip,
                                                       std::function<void(const KnxCheckOutcome&)> onOutcome,
                                                       const QString& deployButtonText = "Deploy anyway");

}  // namespace orbisane::views::knx
