#pragma once

#include <QFrame>

#include "models/LutronSettings.h"
#include "orbisane_app_export.h"

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::lutron {

// The bordered card of one virtual output or key in the KNX tabs: a first line with the link's own
// fields and its remove icon, and under it a second line with its group addresses; both wrap where
// the width ends.
class ORBISANE_APP_EXPORT LutronLinkCard : public QFrame {
  Q_OBJECT
 public:
  LutronLinkCard(const QString& name, QWidget* parent = nullptr);

  // Shows the card's link as the settings now hold it: the base of its next edit. The fields keep
  // what is typed in them.
  virtual void showSettings(const LutronSettings& settings) = 0;

 protected:
  forms::FormView* firstLine() const { return firstLine_; }
  forms::FormView* secondLine() const { return secondLine_; }

 private:
  forms::FormView* firstLine_ = nullptr;
  forms::FormView* secondLine_ = nullptr;
};

}  // namespace orbisane::views::lutron
