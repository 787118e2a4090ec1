#pragma once

#include <functional>
#include <memory>
#include <string>

#include "models/LutronKnxOutput.h"
#include "orbisane_app_export.h"
#include "views/lutron/LutronLinkCard.h"

namespace orbisane::views::lutron {

// The card of one virtual output ("lutron-output-<id>"): its name, the Lutron output it links (any
// output, shade or shade group, enabled or not) and the remove icon, then one address per slot of the
// linked device: the slots of a shade for a shade or shade group, those of a light otherwise. Another
// device empties every address.
class ORBISANE_APP_EXPORT LutronOutputCard : public LutronLinkCard {
  Q_OBJECT
 public:
  struct Callbacks {
    std::function<void(const LutronKnxOutput& next)> changed;  // one field edited
    std::function<void(const std::string& id)> remove;
  };

  LutronOutputCard(std::string id, Callbacks callbacks, QWidget* parent = nullptr);
  ~LutronOutputCard() override;

  void showSettings(const LutronSettings& settings) override;

 private:
  struct Tables;

  std::string id_;
  Callbacks callbacks_;
  std::unique_ptr<Tables> tables_;
};

}  // namespace orbisane::views::lutron
