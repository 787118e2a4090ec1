/*
 * Collects the settings of a new page or popup in a scratch PageSpec and returns them as a
 * CreatePageResult. The constructor seeds that record and builds the form from it; each change the
 * form reports replaces the record. Create runs submit, which fills result_ and accepts, while
 * Cancel and the title row's close button reject and leave result_ empty.
 */
#include "views/forms/CreatePageDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/PageSpec.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/PagePropertiesForm.h"

namespace orbisane::views {

namespace {

// The fields of the dialog over a new page, whose field table gives their defaults and ranges; a page
// has no window size.
forms::FormTable<PageSpec> formOf(bool isPopup) {
  using namespace forms;
  FormTable<PageSpec> table = {
      row(&PageSpec::name, isPopup ? "Popup Name" : "Page Name", textField(),
          "The name shown on the page's tab.")
          .required()
          .hint(isPopup ? "Popup" : "Page"),
  };
  if (isPopup) table.push_back(popupSizeRow());
  table.push_back(fontTypeRow());
  table.push_back(fontSizeRow());
  return table;
}

}  // namespace

CreatePageDialog::CreatePageDialog(bool isPopup, QWidget* parent)
    : QDialog(parent), isPopup_(isPopup), values_(std::make_unique<PageSpec>()) {
  // Has to come before buildLayout, which fills the form from this record; a popup accepted
  // unchanged is named "Popup".
  if (isPopup_) *values_ = values_->with(&PageSpec::name, std::string("Popup"));
  setObjectName("create-page-dialog");
  setWindowTitle(isPopup ? "Create Popup" : "Create Page");
  setModal(true);
  setFixedWidth(420);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  buildLayout();
  // Has to follow buildLayout, which creates the field it looks up.
  focusName();
}

CreatePageDialog::~CreatePageDialog() = default;

void CreatePageDialog::buildLayout() {
  QVBoxLayout* layout = dialogColumn(this, 6);
  layout->addWidget(
      dialogTitleRow(isPopup_ ? "Create Popup" : "Create Page", QIcon(), "Close", [this] { reject(); }));
  layout->addSpacing(8);
  // The save rule is ignored because changes go only to values_ until Create. The key must keep
  // giving the name field the object name that focusName searches for.
  layout->addWidget(forms::buildForm<PageSpec>(
      forms::FormKey{"create-page", "", "-field"}, formOf(isPopup_), *values_,
      [this](const PageSpec& next, SaveRule) { *values_ = next; }, forms::FormLayout{}, {}, this));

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
  // "  Hall " becomes "Hall"; a name of blanks alone counts as empty and leaves result_ unset.
  const std::string name = text::trim(values_->name());
  if (name.empty()) return;
  // A page takes the popup size a new page has.
  const int popupSize = isPopup_ ? values_->popupSizePercent() : PageSpec::kDefaultPopupSizePercent;
  // Set before accept, which ends the exec in ask, where result_ is read next.
  result_ = CreatePageResult{name, values_->fontType(), values_->fontSize(), isPopup_, popupSize};
  accept();
}

std::optional<CreatePageResult> CreatePageDialog::ask(bool isPopup, QWidget* parent) {
  CreatePageDialog dialog(isPopup, parent);
  dialog.exec();
  // The class's own result, hiding QDialog::result with its integer code; the optional is copied
  // out before the local dialog is destroyed.
  return dialog.result();
}

}  // namespace orbisane::views
