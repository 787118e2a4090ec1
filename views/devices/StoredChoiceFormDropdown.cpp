#include "views/devices/StoredChoiceFormDropdown.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>

#include "views/controls/DialogParts.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

constexpr int kMenuHeight = 320;

QString textOf(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return {};
  return QString::fromStdString(value.dump());
}

// The combo box of one field: its entries stand for the options, and the last one, when there is one
// past them, for the stored value.
class ChoiceBox : public QComboBox {
 public:
  ChoiceBox(StoredChoice choice, forms::FieldEditor& editor)
      : QComboBox(editor.host()), choice_(std::move(choice)), editor_(editor) {
    setObjectName(editor.objectName());
    styleFieldInput(this);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    view()->setTextElideMode(Qt::ElideRight);
    setMaxVisibleItems(std::max(1, kMenuHeight / (fontMetrics().height() + 8)));
    // Every pick reports once: a change of entry, or a pick of the entry shown since the listing.
    connect(this, &QComboBox::currentIndexChanged, &editor, [this](int index) { pick(index); });
    connect(this, &QComboBox::activated, &editor, [this](int index) {
      if (index != reported_) pick(index);
    });
  }

  // Lists the options over the value and shows it, reporting nothing. The same options over the same
  // value leave the box as it is (it may be reporting a pick right now).
  void list(const Json& value) {
    std::vector<forms::Option> options = choice_.options ? choice_.options() : std::vector<forms::Option>{};
    if (listed_ && value == listedValue_ && sameOptions(options)) return;
    listed_ = true;
    listedValue_ = value;
    const QSignalBlocker quiet(this);
    clear();
    options_ = std::move(options);
    int shown = -1;
    for (std::size_t i = 0; i < options_.size(); ++i) {
      addItem(QString::fromStdString(options_[i].shown));
      if (shown < 0 && options_[i].value == value) shown = static_cast<int>(i);
    }
    if (shown < 0 && (choice_.other == OtherChoice::ExtraEntry || options_.empty())) {
      addItem(choice_.shownForOther ? QString::fromStdString(choice_.shownForOther(value)) : textOf(value));
      shown = count() - 1;
    }
    setCurrentIndex(std::max(shown, 0));
    reported_ = -1;
  }

  // Lists the options anew over the value the form holds now.
  void relist() {
    const Json now = editor_.fieldValue(editor_.info().key);
    list(now.is_null() ? editor_.value() : now);
  }

 private:
  // The entry past the options stands for the stored value: picking it changes nothing.
  void pick(int index) {
    if (index < 0) return;
    reported_ = index;
    const auto entry = static_cast<std::size_t>(index);
    if (entry >= options_.size()) return;
    listedValue_ = options_[entry].value;
    editor_.report(options_[entry].value);
  }

  bool sameOptions(const std::vector<forms::Option>& options) const {
    return std::equal(options.begin(), options.end(), options_.begin(), options_.end(),
                      [](const forms::Option& a, const forms::Option& b) {
                        return a.value == b.value && a.shown == b.shown;
                      });
  }

  StoredChoice choice_;
  forms::FieldEditor& editor_;
  std::vector<forms::Option> options_;
  bool listed_ = false;
  Json listedValue_;
  int reported_ = -1;
};

class StoredChoiceControl : public forms::FieldControl {
 public:
  explicit StoredChoiceControl(StoredChoice choice) : choice_(std::move(choice)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* box = new ChoiceBox(choice_, editor);
    box->list(editor.value());
    return box;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<ChoiceBox*>(built)->list(editor.value());
  }

 private:
  StoredChoice choice_;
};

}  // namespace

forms::Control storedChoiceDropdown(StoredChoice choice) {
  return std::make_shared<StoredChoiceControl>(std::move(choice));
}

forms::Control storedChoiceDropdown(std::vector<forms::Option> options) {
  return storedChoiceDropdown(
      StoredChoice{[options = std::move(options)] { return options; }, OtherChoice::ExtraEntry, {}});
}

void relistStoredChoices(QWidget* root) {
  if (root == nullptr) return;
  for (QComboBox* box : root->findChildren<QComboBox*>()) {
    if (auto* choice = dynamic_cast<ChoiceBox*>(box)) choice->relist();
  }
}

}  // namespace orbisane::views::devices
