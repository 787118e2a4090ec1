#pragma once

#include <memory>
#include <vector>

#include <QObject>

#include "models/KnxGroupAddress.h"
#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::views {

class KnxAddressField;

// The project's imported KNX group addresses, handed down to every KNX address field built beneath
// its owner (the properties pane, a list dialog).
class ORBISANE_APP_EXPORT ProjectKnxAddressesScope : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kName = "orbisaneProjectKnxAddressesScope";

  explicit ProjectKnxAddressesScope(QWidget* owner, std::vector<KnxGroupAddress> addresses = {});

  const std::vector<KnxGroupAddress>& addresses() const { return *addresses_; }
  // Takes the addresses of a redraw; the fields hear of it only when the list differs, and are then
  // handed one copy that they all share.
  void setAddresses(const std::vector<KnxGroupAddress>& addresses);

  static ProjectKnxAddressesScope* nearest(const QWidget* widget);
  // The field offers the addresses of its nearest scope, and follows them while it stays there.
  static void follow(KnxAddressField* field);

 signals:
  void addressesChanged();

 private:
  std::shared_ptr<const std::vector<KnxGroupAddress>> addresses_;  // never null
};

}  // namespace orbisane::views
