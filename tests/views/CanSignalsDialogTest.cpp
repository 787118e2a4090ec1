// The CAN signals dialog: the rows shown per data type, the number fields keeping what they cannot
// read, the start byte moved by a type change, a bad start byte left out, the clone rule and a new
// signal's name, every change handed over at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "views/WidgetLookup.h"
#include "views/can/CanSignalsDialog.h"
#include "views/forms/ListForm.h"

namespace can_signals_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::can::CanSignalsDialog;
using orbisane::views::can::CanSignalsRequest;

namespace {

// The value id and the KNX settings are filled in although few tests look at them: the clone test
// needs a value id that can be dropped and KNX settings that can be kept.
CanSignal signal(const char* id, const char* name, const char* type = "uint16", int startByte = 0) {
  return CanSignal::fromJson(Json{{"id", id},
                                  {"name", name},
                                  {"canId", "351"},
                                  {"dataType", type},
                                  {"startByte", startByte},
                                  {"valueId", "can:own"},
                                  {"publishToKnx", true},
                                  {"knxGroupAddress", "3/1/1"}});
}

struct SignalsDialogTest : ::testing::Test {
  // Each list the dialog hands over is recorded from here on. An empty record therefore means that
  // the dialog, once shown, has reported no change.
  void open(std::vector<CanSignal> items) {
    handed.clear();
    CanSignalsRequest request{std::move(items), {}, nullptr, [this](const std::vector<CanSignal>& next) {
                                handed.push_back(next);
                              }};
    // The new dialog replaces and destroys the one from an earlier call, so widget pointers taken
    // before a second open() must not be used after it.
    dialog = std::make_unique<CanSignalsDialog>(request);
    dialog->show();
  }
  // isVisible() is true only if the parents are shown as well, which is why open() shows the
  // dialog.
  bool shown(const char* name) { return childNamed<QWidget>(*dialog, name)->isVisible(); }
  void pick(const char* name, const QString& entry) {
    auto* box = childNamed<QComboBox>(*dialog, name);
    // A missing entry fails here, but the ASSERT leaves only this helper and the calling test goes
    // on. Selecting the entry that is already current changes no index, so a test has to pick a
    // different one to see a change.
    ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
    box->setCurrentIndex(box->findText(entry));
  }
  // Needs at least one recorded change, since back() on an empty vector is undefined. The
  // reference points into the record and may dangle once another list is added.
  const std::vector<CanSignal>& last() { return handed.back(); }

  // One entry per reported change, oldest first, each holding the complete list after that change.
  std::vector<std::vector<CanSignal>> handed;
  std::unique_ptr<CanSignalsDialog> dialog;
};

TEST_F(SignalsDialogTest, TheRowsShownFollowTheDataType) {
  struct TypeCase {
    const char* type;
    bool bit, byteOrder, scale;
  };
  // Three patterns: a single bit has its bit row and nothing to scale; a one-byte number has scale
  // and offset but no byte order, as one byte has no order; wider numbers have byte order, scale
  // and offset.
  const TypeCase cases[] = {
      {"bit", true, false, false},   {"uint8", false, false, true}, {"int8", false, false, true},
      {"uint16", false, true, true}, {"int32", false, true, true},  {"float32", false, true, true},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.type);
    open({signal("can-signal-1", "V", c.type)});
    EXPECT_EQ(shown("can-signal-bit"), c.bit);
    EXPECT_EQ(shown("can-signal-byte-order"), c.byteOrder);
    EXPECT_EQ(shown("can-signal-scale"), c.scale);
    EXPECT_EQ(shown("can-signal-offset"), c.scale);
    EXPECT_TRUE(handed.empty());  // showing changes nothing
  }
}

TEST_F(SignalsDialogTest, NumberFieldsStoreOnlyANumberAndKeepTheTypedText) {
  struct NumberCase {
    const char* field;
    const char* typed;
    ReadOnly<double> CanSignal::*member;
    double stored;
  };
  // A decimal comma is not read as a number, so "1,5" leaves the scale at 1.0, and "abc" leaves
  // the offset at 0.0.
  const NumberCase cases[] = {
      {"can-signal-scale", "1.5", &CanSignal::scale, 1.5},
      {"can-signal-scale", "1,5", &CanSignal::scale, 1.0},
      {"can-signal-offset", "-40", &CanSignal::offset, -40.0},
      {"can-signal-offset", "abc", &CanSignal::offset, 0.0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    open({signal("can-signal-1", "V")});
    typeOver(*dialog, c.field, c.typed);
    // Text that is no number may be reported with the old value or not at all. With no report the
    // signal as opened is used, so either behaviour passes as long as the value is right.
    const std::vector<CanSignal> now = handed.empty() ? std::vector{signal("can-signal-1", "V")} : last();
    // The inner brackets are needed because a call binds tighter than .*; the member is picked
    // first and then called to read its value.
    EXPECT_EQ((now[0].*c.member)(), c.stored);
    EXPECT_EQ(childNamed<QLineEdit>(*dialog, c.field)->text(), c.typed);
  }
}

TEST_F(SignalsDialogTest, AWiderTypeMovesAStartByteThatNoLongerFits) {
  struct MoveCase {
    const char* from;
    int startByte;
    const char* to;
    int stored;
  };
  // The last start that fits is 8 minus the bytes of the type, and a start moves only if it lies
  // beyond that. From byte 7 a 32-bit type goes to 8 - 4 = 4 and a 16-bit type to 8 - 2 = 6, while
  // byte 3 stays for a 32-bit float. Narrowing to a single bit leaves byte 4 alone.
  const MoveCase cases[] = {
      {"uint8", 7, "Unsigned 32 bit", 4},
      {"uint8", 7, "Signed 16 bit", 6},
      {"uint8", 3, "Float 32 bit", 3},
      {"uint32", 4, "Single bit", 4},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.to);
    open({signal("can-signal-1", "V", c.from, c.startByte)});
    pick("can-signal-data-type", c.to);
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(last()[0].startByte(), c.stored);
  }
}

// The entries of a drop-down, in order.
QStringList entries(const QComboBox& box) {
  QStringList texts;
  for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
  return texts;
}

// The caption over a field of the signal's form.
QString captionOver(QWidget& field) { return field.parentWidget()->findChild<QLabel*>()->text(); }

TEST_F(SignalsDialogTest, TheStartBytesOfferedAreThoseAtWhichTheTypeFits) {
  struct FitCase {
    const char* type;
    int startByte;
    QStringList offered;
    QString shown;
    int lastFitting;
  };
  // Shared by the two four-byte types: starts 0 to 4, as byte 4 still leaves room for bytes 4 to
  // 7.
  const QStringList upTo4 = {"Byte 0", "Byte 1", "Byte 2", "Byte 3", "Byte 4"};
  const FitCase cases[] = {
      {"uint8",
       7,
       {"Byte 0", "Byte 1", "Byte 2", "Byte 3", "Byte 4", "Byte 5", "Byte 6", "Byte 7"},
       "Byte 7",
       7},
      {"int16", 6, {"Byte 0", "Byte 1", "Byte 2", "Byte 3", "Byte 4", "Byte 5", "Byte 6"}, "Byte 6", 6},
      {"uint32", 2, upTo4, "Byte 2", 4},
      // A byte past the fitting ones (a file written elsewhere) shows as its own entry, unchanged.
      {"float32", 7, upTo4 + QStringList{"Byte 7"}, "Byte 7", 4},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.type);
    open({signal("can-signal-1", "V", c.type, c.startByte)});
    auto* box = childNamed<QComboBox>(*dialog, "can-signal-start-byte");
    EXPECT_EQ(entries(*box), c.offered);
    EXPECT_EQ(box->currentText(), c.shown);
    // The caption gives the range that fits, even where the box shows a byte outside it: the float
    // at byte 7 still reads "0 to 4".
    EXPECT_EQ(captionOver(*box), QString("First data byte (0 to %1)").arg(c.lastFitting));
    EXPECT_TRUE(handed.empty());
  }
}

TEST_F(SignalsDialogTest, TheStartBytesFollowAChangeOfType) {
  open({signal("can-signal-1", "V", "uint8", 7)});
  pick("can-signal-data-type", "Unsigned 32 bit");
  // Fetched once and used again after the second change of type, so the dialog has to refill this
  // box and not replace it by a new one.
  auto* box = childNamed<QComboBox>(*dialog, "can-signal-start-byte");
  EXPECT_EQ(box->count(), 5);
  EXPECT_EQ(box->currentText(), "Byte 4");
  EXPECT_EQ(captionOver(*box), "First data byte (0 to 4)");
  pick("can-signal-start-byte", "Byte 1");
  EXPECT_EQ(last()[0].startByte(), 1);
  pick("can-signal-data-type", "Unsigned 8 bit");
  EXPECT_EQ(box->count(), 8);
  // With eight starts on offer again the byte last picked stays; the byte 7 from before the first
  // change does not come back.
  EXPECT_EQ(box->currentText(), "Byte 1");
}

TEST_F(SignalsDialogTest, TheValueIdLabelAndHintFollowTheNameAsItIsTyped) {
  // The helper's own "can:own" would hide the id made from the name, so it is emptied here; with()
  // returns a changed copy.
  const CanSignal unnamedId = signal("can-signal-1", "Voltage").with(&CanSignal::valueId, std::string());
  open({unnamedId});
  auto* field = childNamed<QLineEdit>(*dialog, "can-signal-value-id");
  EXPECT_EQ(captionOver(*field), "Reusable value id (empty: can:voltage)");
  EXPECT_EQ(field->placeholderText(), "can:voltage");
  typeOver(*dialog, "can-signal-name", "Pack Current");
  // The id made from a name is in lower case with an underscore for the blank, so "Pack Current"
  // gives can:pack_current.
  EXPECT_EQ(captionOver(*field), "Reusable value id (empty: can:pack_current)");
  EXPECT_EQ(field->placeholderText(), "can:pack_current");
  typeOver(*dialog, "can-signal-value-id", "can:mine");
  // An id that was typed takes the place of the one made from the name.
  EXPECT_EQ(captionOver(*field), "Reusable value id (empty: can:mine)");
}

TEST_F(SignalsDialogTest, EachSignalKeepsWhatWasTypedInItsFormWhileTheDialogIsOpen) {
  open({signal("can-signal-1", "A"), signal("can-signal-2", "B")});
  EXPECT_NE(dialog->findChild<QWidget*>("can-signal-form-can-signal-1"), nullptr);
  // Text that is no number never reaches the signal, so only the field itself can hold it. Finding
  // it again further down proves that the form was kept and not built anew from the signal.
  typeOver(*dialog, "can-signal-scale", "1,5");
  dialog->list().select(1);
  EXPECT_NE(dialog->findChild<QWidget*>("can-signal-form-can-signal-2"), nullptr);
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "can-signal-name")->text(), "B");
  // Both signals have a field of this name, and the lookup has to give the one of the selected
  // signal: B shows its own 1.0 and not the text typed for A.
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "can-signal-scale")->text(), "1.0");
  dialog->list().select(0);
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "can-signal-scale")->text(), "1,5");
  EXPECT_TRUE(handed.empty() || last()[0].scale() == 1.0);
}

TEST_F(SignalsDialogTest, TrimmedFieldsKeepTheTypedText) {
  open({signal("can-signal-1", "V")});
  typeOver(*dialog, "can-signal-can-id", " 18FF50E5 ");
  EXPECT_EQ(last()[0].canId(), "18FF50E5");
  typeOver(*dialog, "can-signal-value-id", " can:battery ");
  EXPECT_EQ(last()[0].valueId(), "can:battery");
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "can-signal-value-id")->text(), " can:battery ");
}

TEST_F(SignalsDialogTest, ACloneHasANewIdACopyNameNoValueIdAndKeepsItsKnxSettings) {
  open({signal("can-signal-1", "Voltage")});
  QTest::mouseClick(childNamed<QWidget>(*dialog, "can-signals-clone"), Qt::LeftButton);
  ASSERT_EQ(last().size(), 2U);
  const CanSignal& copy = last()[1];
  // The copy needs an id of its own, because the dialog names a signal's form after that id.
  EXPECT_NE(copy.id(), "can-signal-1");
  EXPECT_EQ(copy.name(), "Voltage copy");
  EXPECT_EQ(copy.valueId(), "");
  EXPECT_TRUE(copy.publishToKnx());
  EXPECT_EQ(copy.knxGroupAddress(), "3/1/1");
  // With its value id emptied the copy falls back on its name, "Voltage copy", and so does not
  // publish under the id of the signal it was made from.
  EXPECT_EQ(copy.effectiveValueId(), "can:voltage_copy");
}

// With no signal the list stands empty under its heading and its add icon, with no Clone or Remove, and
// "Add the first one" stands where the signal's form goes, right of the list.
TEST_F(SignalsDialogTest, TheFirstSignalIsAddedFromTheEmptyList) {
  open({});
  EXPECT_EQ(childNamed<QLabel>(*dialog, "can-signals-heading")->text(), "SIGNALS (0)");
  EXPECT_EQ(childNamed<QToolButton>(*dialog, "can-signals-add")->toolTip(), "Add");
  EXPECT_FALSE(childNamed<QWidget>(*dialog, "can-signals-clone")->isVisible());
  EXPECT_FALSE(childNamed<QWidget>(*dialog, "can-signals-remove")->isVisible());
  EXPECT_EQ(dialog->findChild<QWidget*>("can-signals-empty-add"), nullptr);
  auto* first = childNamed<QPushButton>(*dialog, "can-signals-add-first");
  EXPECT_EQ(first->text(), "Add the first one");
  EXPECT_TRUE(first->isVisible());
  auto* list = childNamed<QWidget>(*dialog, "can-signals-list");
  // Both points are converted to the dialog's coordinates before they are compared, as each widget
  // counts from its own corner. The list's right edge is its width along x.
  EXPECT_GT(first->mapTo(dialog.get(), QPoint()).x(),
            list->mapTo(dialog.get(), QPoint(list->width(), 0)).x());
  QTest::mouseClick(first, Qt::LeftButton);
  ASSERT_EQ(last().size(), 1U);
  EXPECT_EQ(last()[0].name(), "CAN signal 1");
  EXPECT_EQ(childNamed<QLabel>(*dialog, "can-signals-heading")->text(), "SIGNALS (1)");
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "can-signal-name")->text(), "CAN signal 1");
  // The button is hidden and not deleted when the first signal arrives, so the pointer can still
  // be used here.
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(childNamed<QWidget>(*dialog, "can-signals-clone")->isVisible());
  EXPECT_TRUE(childNamed<QWidget>(*dialog, "can-signals-remove")->isVisible());
}

}  // namespace

// The signals keep the order they were added in: the list offers Clone and Remove, and no moves.
TEST_F(SignalsDialogTest, TheListOffersNoMoves) {
  open({signal("can-signal-1", "A", "uint8"), signal("can-signal-2", "B", "uint8")});
  // Finding Remove under this prefix gives the next two checks their meaning: without it, a
  // renamed list would pass them as well.
  EXPECT_NE(dialog->findChild<QWidget*>("can-signals-remove"), nullptr);
  EXPECT_EQ(dialog->findChild<QWidget*>("can-signals-move-up"), nullptr);
  EXPECT_EQ(dialog->findChild<QWidget*>("can-signals-move-down"), nullptr);
}

}  // namespace can_signals_dialog_test
