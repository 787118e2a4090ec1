/*
 * Makes new and copied SIP accounts against a list that the caller passes in and that is not
 * changed here. The caller has to add each result to the list before asking for the next, or two
 * new accounts get the same number.
 */
#include "models/SipAccount.h"

#include "core/Identifiers.h"
#include "models/ListNumbering.h"
#include "models/TableRecordDefinitions.h"
#include "utils/SecureRandom.h"

namespace orbisane {

std::string newSipAccountId() { return makeIdentifier("sip-account"); }

std::string newSipPassword() { return secureRandomText("0123456789", 10); }

namespace {
constexpr const char* kLabelPrefix = "Account ";

std::string freshAccountId(const std::vector<SipAccount>& existing) {
  return idNotAmong(textsOf(existing, &SipAccount::id), newSipAccountId);
}
}  // namespace

SipAccount createSipAccount(const std::vector<SipAccount>& existing) {
  // With 1001 and 1003 listed as "Account 1" and "Account 3", n is 2 and the new account gets
  // extension 1002.
  const int n = lowestFreeNumber(textsOf(existing, &SipAccount::extension), SipAccount::kFirstExtension,
                                 textsOf(existing, &SipAccount::label), kLabelPrefix);
  return SipAccount()
      .with(&SipAccount::id, freshAccountId(existing))
      .with(&SipAccount::label, kLabelPrefix + std::to_string(n))
      .with(&SipAccount::extension, std::to_string(SipAccount::kFirstExtension + n))
      .with(&SipAccount::password, newSipPassword());
}

SipAccount cloneSipAccount(const SipAccount& account, const std::vector<SipAccount>& existing) {
  // Fields not set here, the extension among them, carry over from the original.
  return account.with(&SipAccount::id, freshAccountId(existing))
      .with(&SipAccount::label, account.label() + " copy")
      .with(&SipAccount::password, newSipPassword());
}

// The extern declaration in the header relies on this definition.
template class TableRecord<SipAccount, UnknownKeys::KeptAfter>;

}  // namespace orbisane
