#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One SIP account of the gateway's SIP server: the extension a phone app or door station registers
// with and its password. Ring groups refer to it by `id`. Read strictly; a missing id fails the read.
// The password is kept and deployed as typed, because the gateway's SIP server checks clients against
// it; nothing here logs or shows it.
struct SipAccount : TableRecord<SipAccount, UnknownKeys::KeptAfter> {
  static constexpr int kFirstExtension = 1000;  // a new account's extension is this + its number

  ReadOnly<std::string> id;
  ReadOnly<std::string> label;
  ReadOnly<std::string> extension;
  ReadOnly<std::string> password;

  template <class R = SipAccount>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("label", &R::label),
        field("extension", &R::extension),
        field("password", &R::password),
    };
    return table;
  }
};

// "sip-account-", the time in microseconds, "-" and a counter of its own.
std::string newSipAccountId();

// Ten decimal digits from the system's cryptographic random source: the first password of a new SIP
// account or door station, never derived from its number.
std::string newSipPassword();

// A new account for the list: the lowest number n from 1 whose extension 1000 + n no listed account
// has, labelled "Account " + n, with a fresh password and an id no listed account has.
SipAccount createSipAccount(const std::vector<SipAccount>& existing);

// A copy of the account for the end of the list: a new id, the label followed by " copy" and a fresh
// password.
SipAccount cloneSipAccount(const SipAccount& account, const std::vector<SipAccount>& existing);

// Instantiated once, in SipAccount.cpp.
extern template class TableRecord<SipAccount, UnknownKeys::KeptAfter>;

}  // namespace orbisane
