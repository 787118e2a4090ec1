#pragma once

// The Lutron devices dialog over a record, shown without running it, with every record it hands back
// kept; controls are found by their names.
#include <vector>

#include <QComboBox>
#include <QString>

#include "core/Json.h"
#include "models/LutronSettings.h"
#include "views/WidgetLookup.h"
#include "views/lutron/LutronDialog.h"

namespace orbisane::testing {

// The record of the fixture "lutron-links.json": lights (one disabled), a shade, a shade group,
// keypads with and without buttons (one disabled), an area, two virtual outputs and two virtual keys.
Json lutronLinksJson();

struct LutronDialogUnderTest {
  explicit LutronDialogUnderTest(const Json& settings = lutronLinksJson());

  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(dialog, name);
  }
  // The record last handed back (null when none was).
  Json last() const { return handed.empty() ? Json() : handed.back().toJson(); }
  // Picks the entry of the drop-down as the user does.
  void pick(const QString& name, const QString& entry);
  // Shows the tab ("Devices", "KNX outputs", "KNX keys") as a click on it does.
  void showTab(int index);
  // The texts of the drop-down's entries, in order.
  QStringList entries(const QString& name);

  std::vector<LutronSettings> handed;
  views::lutron::LutronDialog dialog;
};

}  // namespace orbisane::testing
