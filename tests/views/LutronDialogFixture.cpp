/*
 * Shows the Lutron dialog over a JSON record with empty sources and appends each record it hands
 * back to handed. pick() and showTab() act on named controls and then run the event loop, so that
 * queued work is done before the test looks.
 */
#include "views/LutronDialogFixture.h"

#include <QCoreApplication>
#include <QTabBar>

#include "support/FixtureText.h"

namespace orbisane::testing {

Json lutronLinksJson() { return Json::parse(fixtureText("lutron-links.json")); }

LutronDialogUnderTest::LutronDialogUnderTest(const Json& settings)
    : dialog(
          views::lutron::LutronDialogRequest{LutronSettings::fromJson(settings), nullptr,
                                             [this](const LutronSettings& next) { handed.push_back(next); }},
          views::lutron::LutronSources{}) {
  dialog.show();
}

void LutronDialogUnderTest::pick(const QString& name, const QString& entry) {
  auto* box = named<QComboBox>(name);
  if (box == nullptr) return;
  const int index = box->findText(entry);
  ASSERT_GE(index, 0) << entry.toStdString();
  box->setCurrentIndex(index);
  // setCurrentIndex() does not emit activated, which Qt keeps for a user's choice, so it is sent
  // by hand.
  emit box->activated(index);
  QCoreApplication::processEvents();
}

void LutronDialogUnderTest::showTab(int index) {
  named<QTabBar>("lutron-tabs")->setCurrentIndex(index);
  QCoreApplication::processEvents();
}

QStringList LutronDialogUnderTest::entries(const QString& name) {
  QStringList texts;
  auto* box = named<QComboBox>(name);
  for (int i = 0; box != nullptr && i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

}  // namespace orbisane::testing
