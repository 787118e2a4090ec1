#include "views/devices/GroupedValuePickerFormRows.h"

#include <functional>
#include <utility>

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include "views/controls/DialogParts.h"
#include "views/devices/DeviceFormControls.h"
#include "views/devices/DevicePickers.h"
#include "views/forms/FieldControl.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::devices {

namespace {

const OptionList* valuesOf(const GroupedOptionList& groups, std::size_t group) {
  return group < groups.size() ? &groups[group].second : nullptr;
}

int indexIn(const OptionList& values, const std::string& id) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i].first == id) return static_cast<int>(i);
  }
  return -1;
}

using forms::textOf;

// The two drop-downs of one picker in one form, shown from the id they stand for.
struct PickerBoxes {
  std::shared_ptr<const GroupedOptionList> groups;
  QPointer<QComboBox> groupBox;
  QPointer<QComboBox> valueBox;

  // Shows the group of the id and its values with the id chosen; an id the group does not offer is
  // shown as an extra entry after them ("<id> (not found)"), an empty one as the group's first value.
  void show(const std::string& id) const {
    const std::size_t group = groupOfValue(*groups, id);
    if (groupBox) {
      const QSignalBlocker quiet(groupBox);
      groupBox->setCurrentIndex(static_cast<int>(group));
    }
    if (!valueBox) return;
    const QSignalBlocker quiet(valueBox);
    valueBox->clear();
    const OptionList* values = valuesOf(*groups, group);
    if (values == nullptr) return;
    for (const auto& [value, text] : *values) valueBox->addItem(QString::fromStdString(text));
    int shown = indexIn(*values, id);
    if (shown < 0 && !id.empty()) {
      valueBox->addItem(QString::fromStdString(notFound(Json(id))));
      shown = valueBox->count() - 1;
    }
    valueBox->setCurrentIndex(shown < 0 ? 0 : shown);
  }
};

// Calls pick with the entry the user chose: a change of entry, or a choice of the entry shown.
void onUserPick(QComboBox* box, forms::FieldEditor& editor, std::function<void(int)> pick) {
  static constexpr const char* kPicked = "pickedIndex";
  box->setProperty(kPicked, -1);
  QObject::connect(box, &QComboBox::currentIndexChanged, &editor, [box, pick](int index) {
    if (index < 0) return;
    box->setProperty(kPicked, index);
    pick(index);
  });
  QObject::connect(box, &QComboBox::activated, &editor, [box, pick](int index) {
    if (index >= 0 && box->property(kPicked).toInt() != index) pick(index);
    box->setProperty(kPicked, -1);
  });
}

// The first step: the groups. Choosing one binds its first value.
class GroupStepControl : public forms::FieldControl {
 public:
  explicit GroupStepControl(std::shared_ptr<PickerBoxes> boxes) : boxes_(std::move(boxes)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QComboBox* box = pickerBox(editor);
    for (const auto& [label, values] : *boxes_->groups) box->addItem(QString::fromStdString(label));
    boxes_->groupBox = box;
    boxes_->show(textOf(editor.value()));
    const std::shared_ptr<PickerBoxes> boxes = boxes_;
    onUserPick(box, editor, [boxes, &editor](int index) {
      const OptionList* values = valuesOf(*boxes->groups, static_cast<std::size_t>(index));
      if (values == nullptr || values->empty()) return;
      const std::string first = values->front().first;
      boxes->show(first);
      editor.report(Json(first));
    });
    return box;
  }
  void fill(QWidget*, forms::FieldEditor& editor) const override { boxes_->show(textOf(editor.value())); }

 private:
  std::shared_ptr<PickerBoxes> boxes_;
};

// Calls back whenever the watched widget is shown again after being hidden.
class ShownAgain : public QObject {
 public:
  ShownAgain(QWidget* watched, std::function<void()> shown) : QObject(watched), shown_(std::move(shown)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) shown_();
    return false;
  }

 private:
  std::function<void()> shown_;
};

// The second step: the values of the chosen group.
class ValueStepControl : public forms::FieldControl {
 public:
  explicit ValueStepControl(std::shared_ptr<PickerBoxes> boxes) : boxes_(std::move(boxes)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QComboBox* box = pickerBox(editor);
    boxes_->valueBox = box;
    boxes_->show(textOf(editor.value()));
    const std::shared_ptr<PickerBoxes> boxes = boxes_;
    onUserPick(box, editor, [boxes, &editor](int index) {
      const std::string id = textOf(editor.fieldValue(editor.info().key));
      const OptionList* values = valuesOf(*boxes->groups, groupOfValue(*boxes->groups, id));
      if (values == nullptr) return;
      const auto entry = static_cast<std::size_t>(index);
      // The extra entry stands for the id held.
      editor.report(Json(entry < values->size() ? (*values)[entry].first : id));
    });
    watchDrawing(editor, box);
    return box;
  }
  void fill(QWidget*, forms::FieldEditor& editor) const override { boxes_->show(textOf(editor.value())); }

 private:
  // Once the form is drawn: an empty id shown is bound to the first value. From then on, each time
  // the rows come into view again, an id that no group offers is bound to it.
  void watchDrawing(forms::FieldEditor& editor, QComboBox* box) const {
    const std::shared_ptr<PickerBoxes> boxes = boxes_;
    QTimer::singleShot(0, box, [boxes, &editor] {
      QWidget* row = editor.host();
      if (!row->isHidden() && textOf(editor.fieldValue(editor.info().key)).empty()) bindFirst(*boxes, editor);
      new ShownAgain(row, [boxes, &editor, row] {
        QTimer::singleShot(0, row, [boxes, &editor, row] {
          if (row->isHidden()) return;
          const std::string id = textOf(editor.fieldValue(editor.info().key));
          boxes->show(id);
          if (!offersValue(*boxes->groups, id)) bindFirst(*boxes, editor);
        });
      });
    });
  }

  static void bindFirst(const PickerBoxes& boxes, forms::FieldEditor& editor) {
    const OptionList* values = valuesOf(*boxes.groups, 0);
    if (values == nullptr || values->empty()) return;
    const std::string first = values->front().first;
    boxes.show(first);
    editor.report(Json(first));
  }

  std::shared_ptr<PickerBoxes> boxes_;
};

}  // namespace

QComboBox* pickerBox(forms::FieldEditor& editor) {
  auto* box = new QComboBox(editor.host());
  box->setObjectName(editor.objectName());
  styleFieldInput(box);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(4);
  box->setMaxVisibleItems(12);
  return box;
}

std::size_t groupOfValue(const GroupedOptionList& groups, const std::string& id) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (indexIn(groups[i].second, id) >= 0) return i;
  }
  return 0;
}

bool offersValue(const GroupedOptionList& groups, const std::string& id) {
  for (const auto& [label, values] : groups) {
    if (indexIn(values, id) >= 0) return true;
  }
  return false;
}

forms::ObjectFormTable groupedValuePickerRows(const GroupedValuePicker& picker) {
  using namespace forms;
  if (!picker.groups || picker.groups->empty()) {
    ObjectRow note = part(std::string(picker.valueId.key()), picker.groupCaption, greyText(picker.emptyNote));
    return {note.named(picker.groupName).helpTitled(picker.groupHelpTitle)};
  }
  auto boxes = std::make_shared<PickerBoxes>();
  boxes->groups = picker.groups;
  return {
      propertyRow(picker.valueId, picker.groupCaption, std::make_shared<GroupStepControl>(boxes), "")
          .named(picker.groupName)
          .helpTitled(picker.groupHelpTitle),
      propertyRow(picker.valueId, picker.valueCaption, std::make_shared<ValueStepControl>(boxes), "")
          .named(picker.valueName),
  };
}

}  // namespace orbisane::views::devices
