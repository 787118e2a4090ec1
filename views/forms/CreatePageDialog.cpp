#include "views/forms/CreatePageDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"

namespace orbisane::views {

CreatePageDialog::CreatePageDialog(bool isPopup, QWidget* parent) : QDialog(parent), isPopup_(isPopup) {
  setObjectName("create-page-dialog");
  setWindowTitle(isPopup ? "Create Popup" : "Create Page");
  setModal(true);
  setFixedWidth(420);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  buildLayout();
}

void CreatePageDialog::buildLayout() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 18);
  layout->setSpacing(6);
  layout->addWidget(
      dialogTitleRow(isPopup_ ? "Create Popup" : "Create Page", QIcon(), "Close", [this] { reject(); }));
  layout->addSpacing(8);

  const QFont fieldFont = theme::interfaceFont();
  layout->addWidget(fieldCaption(isPopup_ ? "Popup Name" : "Page Name", true));
  nameField_ = new QLineEdit(isPopup_ ? "Popup" : "");
  nameField_->setObjectName("create-page-name-field");
  nameField_->setPlaceholderText(isPopup_ ? "Popup" : "Page");
  nameField_->setFont(fieldFont);
  nameField_->setMinimumHeight(theme::kInputHeight);
  layout->addWidget(nameField_);

  if (isPopup_) {
    layout->addSpacing(6);
    layout->addWidget(fieldCaption("Window size (% of the screen)"));
    popupSizeField_ = new QLineEdit(QString::number(kDefaultPopupSize));
    popupSizeField_->setObjectName("create-page-popup-size-field");
    popupSizeField_->setInputMethodHints(Qt::ImhDigitsOnly);
    popupSizeField_->setFont(fieldFont);
    popupSizeField_->setMinimumHeight(theme::kInputHeight);
    layout->addWidget(popupSizeField_);
  }

  layout->addSpacing(6);
  layout->addWidget(fieldCaption("Font Type"));
  fontTypeBox_ = new QComboBox;
  fontTypeBox_->setObjectName("create-page-font-type-field");
  fontTypeBox_->setFont(fieldFont);
  fontTypeBox_->setMinimumHeight(theme::kInputHeight);
  fontTypeBox_->addItems(theme::panelFontTypes());
  fontTypeBox_->setCurrentText(QString::fromStdString(fontType_));
  connect(fontTypeBox_, &QComboBox::currentTextChanged, this,
          [this](const QString& type) { fontType_ = type.toStdString(); });
  layout->addWidget(fontTypeBox_);

  layout->addSpacing(6);
  layout->addWidget(fieldCaption("Font Size"));
  fontSizeField_ = new QLineEdit(QString::number(kDefaultFontSize));
  fontSizeField_->setObjectName("create-page-font-size-field");
  fontSizeField_->setInputMethodHints(Qt::ImhDigitsOnly);
  fontSizeField_->setFont(fieldFont);
  fontSizeField_->setMinimumHeight(theme::kInputHeight);
  layout->addWidget(fontSizeField_);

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

void CreatePageDialog::submit() {
  const std::string name = text::trim(nameField_->text().toStdString());
  if (name.empty()) return;
  CreatePageResult result;
  result.name = name;
  result.fontType = fontType_;
  result.fontSize = wholeNumberOr(fontSizeField_->text().toStdString(), kDefaultFontSize, 10, 32);
  result.isPopup = isPopup_;
  result.popupSizePercent =
      popupSizeField_ ? wholeNumberOr(popupSizeField_->text().toStdString(), kDefaultPopupSize, 30, 100)
                      : kDefaultPopupSize;
  result_ = result;
  accept();
}

std::optional<CreatePageResult> CreatePageDialog::ask(bool isPopup, QWidget* parent) {
  CreatePageDialog dialog(isPopup, parent);
  dialog.exec();
  return dialog.result();
}

}  // namespace orbisane::views
