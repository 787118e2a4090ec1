#include "views/devices/FieldBindingFormRow.h"

#include <algorithm>
#include <utility>

#include <QAbstractListModel>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "models/ObjectEdits.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/WheelGuard.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::devices {

namespace {

constexpr const char* kReported = "reportedIndex";
constexpr int kSmallGap = 4;
constexpr int kMenuHeight = 320;
constexpr qreal kCaptionScale = 0.9;  // the field captions' size

// The entries of one option map as the drop-downs list them: the text shown, the value id as data.
class BindingOptionsModel : public QAbstractListModel {
 public:
  explicit BindingOptionsModel(std::shared_ptr<const BindingOptionMap> options)
      : options_(std::move(options)) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(options_->size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    const auto& [valueId, text] = options_->entries()[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return QString::fromStdString(text);
    if (role == Qt::UserRole) return QString::fromStdString(valueId);
    return {};
  }

 private:
  std::shared_ptr<const BindingOptionMap> options_;
};

// The model of the option map, shared by every drop-down over it while one of them lives.
std::shared_ptr<QAbstractItemModel> sharedModelOf(const std::shared_ptr<const BindingOptionMap>& options) {
  static std::weak_ptr<const BindingOptionMap> lastOptions;
  static std::weak_ptr<QAbstractItemModel> lastModel;
  std::shared_ptr<QAbstractItemModel> model = lastModel.lock();
  if (model && lastOptions.lock() == options) return model;
  // Released once control is back in the event loop: the last drop-down over it is going then.
  model = std::shared_ptr<QAbstractItemModel>(new BindingOptionsModel(options),
                                              [](QAbstractItemModel* m) { m->deleteLater(); });
  lastOptions = options;
  lastModel = model;
  return model;
}

// Keeps the shared model alive as long as the drop-down that shows it.
class ModelHold : public QObject {
 public:
  ModelHold(std::shared_ptr<QAbstractItemModel> model, QObject* owner)
      : QObject(owner), model_(std::move(model)) {}

 private:
  std::shared_ptr<QAbstractItemModel> model_;
};

// The entry that shows the value id: its own, or "Not mapped" for an id that no entry holds.
int shownIndex(const BindingOptionMap& options, const std::string& valueId) {
  return static_cast<int>(options.indexOf(valueId).value_or(0));
}

QComboBox* bindingBox(const std::shared_ptr<const BindingOptionMap>& options, QWidget* parent) {
  // The look of every field input. The box takes the font from its parent as it is made: a change of
  // font afterwards would make it lay out its popup over every entry at once.
  if (const QFont font = theme::interfaceFont(); parent->font() != font) parent->setFont(font);
  auto* box = new QComboBox(parent);
  guardWheel(box);
  box->setMinimumHeight(theme::kInputHeight);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(4);
  box->setMaxVisibleItems(std::max(1, kMenuHeight / (box->fontMetrics().height() + 8)));
  std::shared_ptr<QAbstractItemModel> model = sharedModelOf(options);
  box->setModel(model.get());
  new ModelHold(std::move(model), box);
  box->setProperty(kReported, -1);
  return box;
}

// Shows the id's entry; the entry shown already stays as it is, so that an owner that shows the pick
// it was just told of does not make the pick count as unreported.
void showValueId(QComboBox* box, const BindingOptionMap& options, const std::string& valueId) {
  const int index = shownIndex(options, valueId);
  if (box->currentIndex() == index) return;
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index);
  box->setProperty(kReported, -1);
}

// Reports every pick once: a change of entry, or a pick of the entry shown since it was last set.
void reportPicks(QComboBox* box, QObject* receiver, std::function<void(const std::string&)> report) {
  const auto pick = [box, report](int index) {
    if (index < 0) return;
    box->setProperty(kReported, index);
    report(box->itemData(index).toString().toStdString());
  };
  QObject::connect(box, &QComboBox::currentIndexChanged, receiver, pick);
  QObject::connect(box, &QComboBox::activated, receiver, [box, pick](int index) {
    if (box->property(kReported).toInt() != index) pick(index);
  });
}

using forms::textOf;

class BindingDropdownControl : public forms::FieldControl {
 public:
  explicit BindingDropdownControl(std::shared_ptr<const BindingOptionMap> options)
      : options_(std::move(options)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QComboBox* box = bindingBox(options_, editor.host());
    box->setObjectName(editor.objectName());
    fill(box, editor);
    reportPicks(box, &editor, [&editor](const std::string& valueId) { editor.report(Json(valueId)); });
    return box;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    showValueId(static_cast<QComboBox*>(built), *options_, textOf(editor.value()));
  }
  bool followsStored() const override { return true; }

 private:
  std::shared_ptr<const BindingOptionMap> options_;
};

}  // namespace

FieldBindingRow::FieldBindingRow(const std::string& key, const std::string& caption,
                                 const std::string& valueId, std::shared_ptr<const BindingOptionMap> options,
                                 std::function<void(const std::string& valueId)> onChange, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kSmallGap);
  if (!caption.empty()) {
    // Plain text in the look of every field caption: a form may hold dozens of these rows.
    QLabel* label = mutedLabel(QString::fromStdString(caption), kCaptionScale);
    label->setTextFormat(Qt::PlainText);
    label->setParent(this);
    column->addWidget(label);
  }
  box_ = bindingBox(options_, this);
  box_->setObjectName(QString::fromStdString(key));
  showValueId(box_, *options_, valueId);
  column->addWidget(box_);
  reportPicks(box_, this, [onChange = std::move(onChange)](const std::string& picked) {
    if (onChange) onChange(picked);
  });
}

void FieldBindingRow::show(const std::string& valueId) { showValueId(box_, *options_, valueId); }

forms::Control fieldBindingDropdown(std::shared_ptr<const BindingOptionMap> options) {
  return std::make_shared<BindingDropdownControl>(std::move(options));
}

Json objectBindingsWith(const SmartObject& object, const std::string& fieldKey, const std::string& valueId) {
  return withObjectBinding(fieldBindingsIn(*object.properties), fieldKey, valueId);
}

forms::ObjectRow fieldBindingRow(const std::string& fieldKey, std::string caption,
                                 std::shared_ptr<const BindingOptionMap> options) {
  forms::ObjectRow row;
  row.info.key = "fieldBindings." + fieldKey;
  row.info.name = "field-" + fieldKey;
  row.info.caption = std::move(caption);
  row.info.control = fieldBindingDropdown(std::move(options));
  row.info.defaultValue = "";
  row.read = [fieldKey](const SmartObject& object) {
    return Json(boundValueId(fieldBindingsIn(*object.properties), fieldKey));
  };
  row.write = [fieldKey](const SmartObject& object, const Json& value) {
    return withEdits(object, {{"fieldBindings", objectBindingsWith(object, fieldKey, textOf(value))}});
  };
  row.edits = [](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{"fieldBindings", fieldBindingsIn(*next.properties)}};
  };
  return row;
}

}  // namespace orbisane::views::devices
