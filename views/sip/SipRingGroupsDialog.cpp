/*
 * Puts together the list and the form that edit ring groups. The constructor styles the account
 * chips and calls buildSipList with a look, a spec and the request; the spec says how a group is
 * created, cloned and edited. The accounts are copied into chips at that time, so accounts added
 * later do not reach an open dialog.
 */
#include "views/sip/SipRingGroupsDialog.h"

#include <QLabel>

#include "models/ListNumbering.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/sip/SipListDialogParts.h"
#include "views/sip/SipRingFormRows.h"

namespace orbisane::views::sip {

namespace {

using R = SipRingGroup;

const SipListLook& ringGroupsLook() {
  // The values go by position and must keep the order of SipListLook's fields. The item name also
  // forms the fields' object names: "sip-ring-group" and "accounts" give
  // "sip-ring-group-accounts", which the constructor's style sheet selects.
  static const SipListLook look{"sip-ring-groups",
                                "Ring Groups Editor",
                                QSize(900, 660),
                                "RING GROUPS",
                                "Add Ring Group",
                                "group",
                                "Select or add a ring group to edit.",
                                "sip-ring-group",
                                true};
  return look;
}

forms::Control noAccountsText() {
  return forms::customControl([](forms::FieldEditor& editor) -> QWidget* {
    QLabel* text = mutedLabel("No SIP Accounts configured yet.");
    text->setParent(editor.host());
    text->setObjectName(editor.objectName());
    return text;
  });
}

// A chip per account, "label (extension)"; ids of accounts that are gone have no chip and stay.
forms::FormRow<R> accountsRow(const std::vector<SipAccount>& accounts) {
  // Without accounts a text takes the row's place. It is not bound to accountIds, so it leaves the
  // stored ids as they are.
  if (accounts.empty()) return forms::FormRow<R>(forms::part("accounts", "SIP Accounts", noAccountsText()));
  std::vector<forms::Option> chips;
  for (const SipAccount& account : accounts)
    chips.push_back({Json(account.id()), account.label() + " (" + account.extension() + ")"});
  return forms::row(&R::accountIds, "SIP Accounts", forms::chips(std::move(chips)), "").named("accounts");
}

forms::FormTable<R> ringGroupForm(const std::vector<SipAccount>& accounts) {
  using namespace forms;
  return {
      row(&R::label, "Label", textField(), ""),
      row(&R::ringGroupNumber, "Ring Group Number", textField(), ""),
      accountsRow(accounts),
      ringtoneEnabledRow<R>(),
      row(&R::commandToExecute, "Action to run", keptDropdown(ringActionOptions(true)), "").named("action"),
      triggerAddressRow<R>(),
      triggerValueRow<R>(),
      triggerPulseRow<R>(),
      ringtoneRow<R>(),
  };
}

forms::ListFormSpec<R> ringGroupsSpec(const std::vector<SipAccount>& accounts) {
  forms::ListFormSpec<R> spec;
  spec.form = ringGroupForm(accounts);
  // The selected index is ignored: a new group depends on the existing groups alone, wherever the
  // selection is.
  spec.newItemFor = [](const std::vector<R>& items, std::optional<std::size_t>) {
    return std::optional<R>(createSipRingGroup(items));
  };
  spec.clone = [](const R& source, const std::vector<R>& items) {
    // The clone needs an id that no listed group has; its other fields, the ring group number
    // included, come from the source. The suffix goes on the stored label, so an empty one becomes
    // " copy", not "(unnamed) copy".
    return source.with(&R::id, idNotAmong(textsOf(items, &R::id), newSipRingGroupId))
        .with(&R::label, source.label() + " copy");
  };
  return spec;
}

}  // namespace

SipRingGroupsDialog::SipRingGroupsDialog(const SipRingGroupsRequest& request, QWidget* parent)
    : SipListDialog(request, parent) {
  // A chip of an account that rings reads as chosen.
  setStyleSheet(
      "#sip-ring-group-accounts QPushButton { border-radius: 14px; padding: 4px 12px; }"
      "#sip-ring-group-accounts QPushButton:checked { background: #ECE9FE; border: 1px solid #6C4CF5; color: "
      "#3B2A99; }");
  buildSipList(ringGroupsLook(), ringGroupsSpec(request.accounts), request);
}

}  // namespace orbisane::views::sip
