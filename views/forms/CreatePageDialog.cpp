#include "views/forms/CreatePageDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/EditableFontSizes.h"
#include "models/PageSpec.h"
#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "theme/Fonts.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::views {

// The values of the form; a number that is not a whole number gives the default, then the range.
struct CreatePageDialog::Values : TableRecord<Values> {
  std::string name;
  std::string fontType = "Arial Bold";
  int fontSize = kDefaultFontSize;
  int popupSize = kDefaultPopupSize;

  template <class R = Values>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("name", &R::name),
        field("fontType", &R::fontType),
        field("fontSize", &R::fontSize).clampedTo(kEditableFontSizes.min, kEditableFontSizes.max),
        field("popupSize", &R::popupSize)
            .clampedTo(PageSpec::kMinPopupSizePercent, PageSpec::kMaxPopupSizePercent),
    };
    return table;
  }
};

namespace {

using Values = CreatePageDialog::Values;

// The fields of the dialog; a page has no window size.
forms::FormTable<Values> formOf(bool isPopup) {
  using namespace forms;
  FormTable<Values> table = {
      row(&Values::name, isPopup ? "Popup Name" : "Page Name", textField(),
          "The name shown on the page's tab.")
          .required()
          .hint(isPopup ? "Popup" : "Page"),
  };
  if (isPopup) {
    table.push_back(row(&Values::popupSize, "Window size (% of the screen)", numberField(),
                        "How much of the screen the popup covers, from 30 to 100 per cent."));
  }
  table.push_back(row(&Values::fontType, "Font Type", dropdown(textOptions(theme::panelFontTypes())),
                      "The font of the page's texts."));
  table.push_back(
      row(&Values::fontSize, "Font Size", numberField(), "The size of the page's texts, from 10 to 32."));
  return table;
}

}  // namespace

CreatePageDialog::CreatePageDialog(bool isPopup, QWidget* parent)
    : QDialog(parent), isPopup_(isPopup), values_(std::make_unique<Values>()) {
  if (isPopup_) values_->name = "Popup";
  setObjectName("create-page-dialog");
  setWindowTitle(isPopup ? "Create Popup" : "Create Page");
  setModal(true);
  setFixedWidth(420);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  buildLayout();
  focusName();
}

CreatePageDialog::~CreatePageDialog() = default;

void CreatePageDialog::buildLayout() {
  QVBoxLayout* layout = dialogColumn(this, 6);
  layout->addWidget(
      dialogTitleRow(isPopup_ ? "Create Popup" : "Create Page", QIcon(), "Close", [this] { reject(); }));
  layout->addSpacing(8);
  layout->addWidget(forms::buildForm<Values>(
      forms::FormKey{"create-page", "", "-field"}, formOf(isPopup_), *values_,
      [this](const Values& next, SaveRule) { *values_ = next; }, forms::FormLayout{}, {}, this));

  layout->addSpacing(14);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("create-page-cancel-button");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  QPushButton* create = accentButton("Create");
  create->setObjectName("create-page-create-button");
  connect(create, &QPushButton::clicked, this, &CreatePageDialog::submit);
  buttons->addWidget(create);
  layout->addLayout(buttons);
}

void CreatePageDialog::focusName() {
  // The dialog opens with the keyboard in the name field; a popup's given name is typed over.
  auto* name = findChild<QLineEdit*>("create-page-name-field");
  name->selectAll();
  name->setFocus(Qt::OtherFocusReason);
}

void CreatePageDialog::submit() {
  const std::string name = text::trim(values_->name);
  if (name.empty()) return;
  result_ = CreatePageResult{name, values_->fontType, values_->fontSize, isPopup_,
                             isPopup_ ? values_->popupSize : kDefaultPopupSize};
  accept();
}

std::optional<CreatePageResult> CreatePageDialog::ask(bool isPopup, QWidget* parent) {
  CreatePageDialog dialog(isPopup, parent);
  dialog.exec();
  return dialog.result();
}

}  // namespace orbisane::views
