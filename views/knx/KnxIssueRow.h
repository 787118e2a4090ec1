#pragma once

#include <functional>

#include <QWidget>

#include "models/KnxIssue.h"
#include "orbisane_app_export.h"

namespace orbisane::views::knx {

// One finding in the KNX check dialog's list: the error or warning sign, the place, the field with
// its address and the message; at the right "Skip" (not for a type mismatch, which cannot be
// skipped) and "Go to object" (only for a finding of an object).
class ORBISANE_APP_EXPORT KnxIssueRow : public QWidget {
  Q_OBJECT
 public:
  KnxIssueRow(const KnxIssue& issue, std::function<void()> onSkip, std::function<void()> onGoToObject,
              QWidget* parent = nullptr);

  // True when the user may skip a finding of this kind.
  static bool canSkip(const KnxIssue& issue);

 private:
  QWidget* buildLines(const KnxIssue& issue);
  QWidget* buildActions(const KnxIssue& issue, std::function<void()> onSkip,
                        std::function<void()> onGoToObject);
};

}  // namespace orbisane::views::knx
