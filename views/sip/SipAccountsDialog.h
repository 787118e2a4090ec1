#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "orbisane_app_export.h"
#include "views/sip/SipGatewayPropertiesForm.h"

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views::sip {

using SipAccountsRequest = SipListRequest<SipAccount>;

// "SIP Accounts Editor": the accounts in a list with Add, Clone, Remove, Up and Down, and the selected
// account's label, extension and masked password. It works on its own copy of the list and hands the
// whole list to the request's callback after every change (selecting hands nothing); the close icon,
// Cancel and Save Changes only close it.
class ORBISANE_APP_EXPORT SipAccountsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SipAccountsDialog(const SipAccountsRequest& request, QWidget* parent = nullptr);
  ~SipAccountsDialog() override;

  forms::ListForm<SipAccount>& list() const { return *list_; }
  // The selected account's id; none while the list is empty.
  std::optional<std::string> selectedId() const;

 private:
  forms::ListForm<SipAccount>* list_ = nullptr;
};

}  // namespace orbisane::views::sip
