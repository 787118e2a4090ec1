// The drop-down of the forms: as wide and high as a combo box that adjusts to a minimum contents length
// of four letters with an icon, its list made only when it first opens, and its entries carrying the
// values of the options.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "theme/AppStyle.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/FormComboBox.h"

namespace form_combo_box_test {

using namespace orbisane;
using namespace orbisane::forms;

namespace {

// A record with a single text field, the least a form needs to show one dropdown.
struct Choice : TableRecord<Choice> {
  ReadOnly<std::string> target;

  template <class R = Choice>
  static const auto& fields() {
    static const auto table = std::tuple{field("target", &R::target)};
    return table;
  }
};

// Entry i has the value "block-i" and a different, longer label, so a test can tell from the index
// which value to expect and would notice if the label were reported instead.
std::vector<Option> manyOptions(int count) {
  std::vector<Option> options;
  for (int i = 0; i < count; ++i)
    options.push_back(
        {Json("block-" + std::to_string(i)), "A block with a rather long label " + std::to_string(i)});
  return options;
}

// Shows a form with one dropdown and collects its reports. The table is static, so it outlives the
// form, but all objects share it and each construction overwrites its rows. The callback points to
// this object, which must therefore not be moved.
struct ShownChoice {
  std::vector<Choice> reports;
  // Declared after the reports so that it is destroyed before them; a report made while the form
  // goes away still finds the list.
  std::unique_ptr<FormView> form;
  ShownChoice(std::vector<Option> options, const std::string& stored) {
    static FormTable<Choice> table;
    table = {row(&Choice::target, "Target", dropdown(std::move(options), {}, EmptyStored::KeptAsOther), "")};
    form.reset(buildForm(FormKey{"choice", stored, ""}, table, Choice{}.with(&Choice::target, stored),
                         [this](const Choice& next, SaveRule) { reports.push_back(next); }));
    form->show();
    // Handling events can queue new ones, so a single round might leave some of the work of
    // showing the form undone.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  QComboBox* box() const { return form->findChild<QComboBox*>("choice-target"); }
};

// The application's look, as the configurator sets it at start, for the length of a test.
class FormComboBoxTest : public ::testing::Test {
 protected:
  // Style, palette and font belong to the whole application, so the palette and font are saved
  // before the new look is applied; otherwise it would carry over into later tests.
  void SetUp() override {
    palette_ = QApplication::palette();
    font_ = QApplication::font();
    theme::applyApplicationStyle();
  }
  void TearDown() override {
    qApp->setStyleSheet(QString());
    QApplication::setPalette(palette_);
    QApplication::setFont(font_);
  }

 private:
  QPalette palette_;
  QFont font_;
};

}  // namespace

// A plain QComboBox with the adjusting policy supplies the expected sizes, so no pixel numbers
// depend on font or platform. Both boxes get the same entries and placeholder in the same window.
TEST_F(FormComboBoxTest, IsSizedLikeABoxAdjustedToFourLettersAndAnIcon) {
  struct Case {
    int entries;
    const char* placeholder;
  };
  // No entries, few, many, and a placeholder far longer than four letters: the cases in which a
  // size worked out by other means could part from the reference.
  const Case cases[] = {{0, ""}, {3, ""}, {200, ""}, {3, "Choose a block from the list of this function"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, placeholder \"" + c.placeholder + "\"");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* ours = new FormComboBox(&window);
    auto* reference = new QComboBox(&window);
    reference->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    reference->setMinimumContentsLength(FormComboBox::kMinimumLetters);
    for (QComboBox* box : {static_cast<QComboBox*>(ours), reference}) {
      for (const Option& option : manyOptions(c.entries)) box->addItem(QString::fromStdString(option.shown));
      box->setPlaceholderText(c.placeholder);
      column->addWidget(box);
    }
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ours->sizeHint(), reference->sizeHint());
    EXPECT_EQ(ours->minimumSizeHint(), reference->minimumSizeHint());
  }
}

TEST_F(FormComboBoxTest, MakesItsListOnlyWhenItFirstOpensAndThenElidesItsEntriesAtTheRight) {
  ShownChoice shown(manyOptions(500), "block-7");
  QComboBox* box = shown.box();
  ASSERT_NE(box, nullptr);
  // The list is looked up with findChild because QComboBox::view() would create it, and the check
  // would then defeat itself.
  EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr);
  box->showPopup();
  QAbstractItemView* list = box->findChild<QAbstractItemView*>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
  box->hidePopup();
}

// The stored value "elsewhere" matches none of the 500 options and lands behind them at index 500.
// Picking by index must then report the value behind that entry, for an option in the middle as
// well as for the extra one.
TEST_F(FormComboBoxTest, EveryEntryOfAFormsDropDownCarriesItsOptionsValue) {
  ShownChoice shown(manyOptions(500), "elsewhere");
  QComboBox* box = shown.box();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 501);  // the options, then the stored value outside them
  EXPECT_EQ(box->currentIndex(), 500);
  EXPECT_EQ(box->itemText(250), "A block with a rather long label 250");
  box->setCurrentIndex(250);
  ASSERT_EQ(shown.reports.size(), 1u);
  EXPECT_EQ(shown.reports.back().target(), "block-250");
  box->setCurrentIndex(500);
  EXPECT_EQ(shown.reports.back().target(), "elsewhere");
}

}  // namespace form_combo_box_test
