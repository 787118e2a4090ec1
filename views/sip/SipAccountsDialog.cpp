#include "views/sip/SipAccountsDialog.h"

#include <QVBoxLayout>

#include "views/forms/Controls.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"
#include "views/sip/SipListDialogParts.h"

namespace orbisane::views::sip {

namespace {

using R = SipAccount;

const SipListLook& accountsLook() {
  static const SipListLook look{"sip-accounts",
                                "SIP Accounts Editor",
                                QSize(820, 600),
                                "ACCOUNTS",
                                "Add Account",
                                "person",
                                "Select or add an account to edit.",
                                "sip-account-form-",
                                "sip-account"};
  return look;
}

forms::FormTable<R> accountForm() {
  using namespace forms;
  return {
      row(&R::label, "Label", textField(), ""),
      row(&R::extension, "Extension", textField(), ""),
      row(&R::password, "Password", textField({.obscure = true}), ""),
  };
}

forms::ListFormSpec<R> accountsSpec() {
  forms::ListFormSpec<R> spec;
  applySipListLook(spec, accountsLook());
  spec.form = accountForm();
  spec.newItemFor = [](const std::vector<R>& items, std::optional<std::size_t>) {
    return std::optional<R>(createSipAccount(items));
  };
  spec.clone = [](const R& source, const std::vector<R>& items) { return cloneSipAccount(source, items); };
  return spec;
}

}  // namespace

SipAccountsDialog::SipAccountsDialog(const SipAccountsRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  QVBoxLayout* column = sipDialogColumn(this, accountsLook());
  list_ = new forms::ListForm<R>(accountsSpec(), request.items, request.onChanged, this);
  styleSipList(*list_, accountsLook().key);
  column->addWidget(list_, 1);
  forms::addListDialogFooter(this, column, accountsLook().key);
}

SipAccountsDialog::~SipAccountsDialog() = default;

std::optional<std::string> SipAccountsDialog::selectedId() const {
  const std::optional<std::size_t> selected = list_->selected();
  if (!selected) return std::nullopt;
  return list_->items()[*selected].id();
}

}  // namespace orbisane::views::sip
