// The shared controls' options for fields that another control may change: a text field that keeps
// what is typed but shows a value that another control stored, and a drop-down that leaves a value
// outside its options empty with a hint and reports only a change.
#include <gtest/gtest.h>

#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "models/LutronDevice.h"
#include "views/WidgetLookup.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"

namespace form_follows_stored_test {

using namespace orbisane;
using namespace orbisane::forms;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;

namespace {

using D = LutronDevice;

std::vector<Option> kinds() { return {{"output", "Output"}, {"shade", "Shade"}}; }

// Name and key followed or not; picking a kind renames the device.
FormTable<D> table() {
  return {
      row(&D::name, "Name", textField({.followsStored = true}), "").named("name"),
      row(&D::key, "Key", textField(), "").named("key"),
      row(&D::kind, "Kind", dropdown(kinds(), UnlistedValue{}), "")
          .named("kind")
          .alsoWrites(&D::name, [](const D& d) { return "A " + d.kind(); })
          .alsoWrites(&D::key, [](const D& d) { return "key_" + d.kind(); }),
  };
}

struct Shown {
  explicit Shown(D device) : record(std::move(device)) {
    view.reset(buildForm<D>(FormKey{"t"}, rows, record, [this](const D& next, SaveRule) {
      record = next;
      reports.push_back(next);
      showForm<D>(*view, FormKey{"t"}, rows, record, [](const D&, SaveRule) {});
    }));
    view->show();
  }
  QLineEdit* field(const char* name) { return childNamed<QLineEdit>(*view, name); }
  QComboBox* box() { return childNamed<QComboBox>(*view, "t-kind"); }
  void pick(int index) {
    box()->setCurrentIndex(index);
    emit box()->activated(index);
  }

  FormTable<D> rows = table();
  D record;
  std::vector<D> reports;
  std::unique_ptr<FormView> view;
};

D device(const char* name, const char* kind) {
  return D{}.with(&D::name, name).with(&D::key, "k").with(&D::kind, kind);
}

}  // namespace

TEST(FormFollowsStored, AFollowedFieldKeepsWhatIsTypedAndShowsWhatAnotherControlStored) {
  Shown shown(device("Hall", "output"));
  typeOver(*shown.view, "t-name", " Ha ");
  EXPECT_EQ(shown.field("t-name")->text(), " Ha ");
  shown.pick(1);
  EXPECT_EQ(shown.record.name(), "A shade");
  EXPECT_EQ(shown.field("t-name")->text(), "A shade");  // followed
  EXPECT_EQ(shown.field("t-key")->text(), "k");         // not followed: as it was
  EXPECT_EQ(shown.record.key(), "key_shade");
}

TEST(FormFollowsStored, ARecordFromOutsideIsShownInTheFollowedFieldsOnly) {
  Shown shown(device("Hall", "output"));
  const D outside = device("Kitchen", "shade").with(&D::key, "other");
  showForm<D>(*shown.view, FormKey{"t"}, shown.rows, outside, [](const D&, SaveRule) {});
  EXPECT_EQ(shown.field("t-name")->text(), "Kitchen");
  EXPECT_EQ(shown.field("t-key")->text(), "k");
  EXPECT_EQ(shown.box()->currentText(), "Shade");
  EXPECT_TRUE(shown.reports.empty());
}

TEST(FormFollowsStored, AValueOutsideTheOptionsIsAnEmptyBoxWithItsHint) {
  Shown shown(device("Hall", "area"));
  EXPECT_EQ(shown.box()->currentIndex(), -1);
  EXPECT_EQ(shown.box()->placeholderText(), "Choose");
  EXPECT_EQ(shown.box()->count(), 2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown.reports.empty());  // nothing reported for it
  shown.pick(0);
  ASSERT_EQ(shown.reports.size(), 1u);
  EXPECT_EQ(shown.record.kind(), "output");
  shown.pick(0);  // the stored value again
  EXPECT_EQ(shown.reports.size(), 1u);
  shown.pick(1);
  EXPECT_EQ(shown.reports.size(), 2u);
  EXPECT_EQ(shown.record.kind(), "shade");
}

TEST(FormFollowsStored, UnlistedValueHasItsOwnHint) {
  FormTable<D> rows = {
      row(&D::kind, "Kind", dropdown(kinds(), UnlistedValue{"Pick a kind"}), "").named("kind")};
  std::unique_ptr<FormView> view(
      buildForm<D>(FormKey{"u"}, rows, device("x", "keypad"), [](const D&, SaveRule) {}));
  EXPECT_EQ(childNamed<QComboBox>(*view, "u-kind")->placeholderText(), "Pick a kind");
}

}  // namespace form_follows_stored_test
