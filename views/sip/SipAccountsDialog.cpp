/*
 * Configures the generic SIP list dialog for accounts by handing buildSipList a fixed look, a form
 * with three text rows, and functions that create and clone an account.
 */
#include "views/sip/SipAccountsDialog.h"

#include "views/forms/Controls.h"
#include "views/sip/SipListDialogParts.h"

namespace orbisane::views::sip {

namespace {

using R = SipAccount;

const SipListLook& accountsLook() {
  // The look is built on the first call and lives until the program ends, so the returned
  // reference stays valid after the dialog is gone.
  static const SipListLook look{"sip-accounts",
                                "SIP Accounts Editor",
                                QSize(820, 600),
                                "ACCOUNTS",
                                "Add Account",
                                "person",
                                "Select or add an account to edit.",
                                "sip-account",
                                false};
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
  spec.form = accountForm();
  // The optional index is ignored: a new account is made from the current items alone, and the
  // result always holds a value.
  spec.newItemFor = [](const std::vector<R>& items, std::optional<std::size_t>) {
    return std::optional<R>(createSipAccount(items));
  };
  spec.clone = [](const R& source, const std::vector<R>& items) { return cloneSipAccount(source, items); };
  return spec;
}

}  // namespace

SipAccountsDialog::SipAccountsDialog(const SipAccountsRequest& request, QWidget* parent)
    : SipListDialog(request, parent) {
  buildSipList(accountsLook(), accountsSpec(), request);
}

}  // namespace orbisane::views::sip
