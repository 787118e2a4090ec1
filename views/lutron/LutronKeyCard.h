#pragma once

#include <functional>
#include <memory>
#include <string>

#include "models/LutronKnxKey.h"
#include "orbisane_app_export.h"
#include "views/lutron/LutronLinkCard.h"

namespace orbisane::views::lutron {

// The card of one virtual key ("lutron-key-<id>"): its name, keypad (any keypad, enabled or not),
// button of that keypad, function, LED behaviour and the remove icon, then the addresses the function
// and LED behaviour use: the scene address and scene number for a scene function, the switching
// address for the others, and the LED feedback address when the LED follows it. Hidden addresses are
// kept.
class ORBISANE_APP_EXPORT LutronKeyCard : public LutronLinkCard {
  Q_OBJECT
 public:
  struct Callbacks {
    std::function<void(const LutronKnxKey& next)> changed;  // one field edited
    std::function<void(const std::string& id)> remove;
  };

  LutronKeyCard(std::string id, Callbacks callbacks, QWidget* parent = nullptr);
  ~LutronKeyCard() override;

  void showSettings(const LutronSettings& settings) override;

 private:
  struct Tables;

  std::string id_;
  Callbacks callbacks_;
  std::unique_ptr<Tables> tables_;
};

}  // namespace orbisane::views::lutron
