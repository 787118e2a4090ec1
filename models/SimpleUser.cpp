/*
 * Reads app users from stored JSON, writes them back and turns their secrets into salted hashes.
 * Both fromMap and seal hash through hashProjectUserSecret, and toMap writes those hashes but not
 * the typed password or PIN. So seal has to run before toMap, or a secret just typed is missing
 * from the map.
 */
#include "models/SimpleUser.h"

#include <algorithm>

#include "core/Identifiers.h"
#include "models/ProjectUser.h"
#include "models/SipPasswords.h"
#include "utils/JsonRead.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

// Stored values are read tolerantly: the form never refuses a project for one odd user entry.
std::string textAt(const Json& map, const char* key) {
  const auto found = map.find(key);
  return found != map.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool notBlank(std::string_view text) { return !text::trim(text).empty(); }

// The stored hash under "<key>Algo", "<key>Hash", "<key>Salt"; a clear text under "<key>" (an older
// file's) is hashed instead.
std::optional<SecretHash> storedSecret(const Json& map, const std::string& key) {
  const std::string clear = textAt(map, key.c_str());
  // A clear text wins over a hash stored beside it. The empty "password" and "pin" that toMap
  // writes count as blank, so they fall through to the hash keys.
  if (notBlank(clear)) return hashProjectUserSecret(clear);
  const std::string hash = textAt(map, (key + "Hash").c_str());
  if (hash.empty()) return std::nullopt;
  std::string algorithm = textAt(map, (key + "Algo").c_str());
  // A hash without a named algorithm is taken as "pbkdf2"; a missing salt gives an empty one and
  // does not drop the hash.
  if (algorithm.empty()) algorithm = "pbkdf2";
  return SecretHash{algorithm, hash, textAt(map, (key + "Salt").c_str())};
}

void putSecret(Json& map, const std::string& key, const std::optional<SecretHash>& secret) {
  // Without a secret none of the three keys is written, and storedSecret reads their absence back
  // as no secret.
  if (!secret) return;
  map[key + "Algo"] = secret->algorithm;
  map[key + "Hash"] = secret->hash;
  map[key + "Salt"] = secret->salt;
}

// A typed secret (not only blanks) replaces the stored hash; the clear text goes either way.
void sealSecret(std::string& typed, std::optional<SecretHash>& stored) {
  if (notBlank(typed)) stored = hashProjectUserSecret(typed);
  typed.clear();
}

}  // namespace

SimpleUser SimpleUser::created() {
  SimpleUser user;
  user.id = newProjectUserId();
  return user;
}

SimpleUser SimpleUser::fromMap(const Json& map) {
  SimpleUser user;
  // An entry that is no object, such as a bare text, becomes a default user with a new id instead
  // of failing the read.
  if (!map.is_object()) {
    user.id = newProjectUserId();
    return user;
  }
  const auto username = map.find("username");
  // projectUserId gets the map only when the username is missing, null or text. With a username
  // such as the number 7, the id comes from "id" alone.
  const bool usableUsername = username == map.end() || username->is_string() || username->is_null();
  user.id = usableUsername ? projectUserId(map) : textAt(map, "id");
  if (user.id.empty()) user.id = newProjectUserId();
  user.username = textAt(map, "username");
  user.displayName = textAt(map, "displayName");
  user.sipExtension = textAt(map, "sipExtension");
  user.sipPassword = textAt(map, "sipPassword");
  const auto idleReturn = map.find("idleReturnEnabled");
  user.idleReturnEnabled = idleReturn != map.end() && idleReturn->is_boolean() && idleReturn->get<bool>();
  const auto idle = map.find("idleSeconds");
  if (idle != map.end() && idle->is_number()) {
    // A stored -5 becomes 0, while a missing key or a text such as "30" leaves the default of 60.
    user.idleSeconds = std::max<std::int64_t>(0, saturatingInteger<std::int64_t>(*idle));
  }
  user.returnPage = textAt(map, "returnPage");
  user.passwordHash = storedSecret(map, "password");
  user.pinHash = storedSecret(map, "pin");
  return user;
}

Json SimpleUser::toMap() const {
  Json map = Json::object();
  map["id"] = id;
  map["username"] = username;
  map["displayName"] = displayName;
  map["password"] = "";
  map["pin"] = "";
  map["sipExtension"] = sipExtension;
  map["sipPassword"] = sipPassword;
  map["idleReturnEnabled"] = idleReturnEnabled;
  map["idleSeconds"] = idleSeconds;
  map["returnPage"] = returnPage;
  putSecret(map, "password", passwordHash);
  putSecret(map, "pin", pinHash);
  return map;
}

bool SimpleUser::hasPassword() const { return notBlank(password) || passwordHash.has_value(); }

bool SimpleUser::hasPin() const { return notBlank(pin) || pinHash.has_value(); }

void SimpleUser::setIdleSecondsText(std::string_view text) {
  if (const std::optional<std::int64_t> whole = parseWholeNumber(text))
    idleSeconds = std::max<std::int64_t>(0, *whole);
}

void SimpleUser::seal() {
  sealSecret(password, passwordHash);
  sealSecret(pin, pinHash);
  // A user that was only loaded keeps an empty SIP password, because fromMap leaves entered false.
  // The flag is cleared after this test, so a second seal changes nothing more.
  if (entered && sipPassword.empty()) sipPassword = randomSipPassword();
  entered = false;
}

}  // namespace orbisane
