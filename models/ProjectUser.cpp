#include "models/ProjectUser.h"

#include "utils/JsonRead.h"
#include "utils/Pbkdf2.h"

namespace orbisane {

std::string projectUserId(const Json& user) {
  if (user.is_object()) {
    const auto id = user.find("id");
    if (id != user.end() && id->is_string() && !id->get_ref<const std::string&>().empty()) {
      return id->get<std::string>();
    }
  }
  return JsonFields(user).text("username");
}

bool hashClearSecrets(Json& user) {
  if (!user.is_object()) return false;
  bool hashed = false;
  for (const std::string key : {"password", "pin"}) {
    const auto clear = user.find(key);
    if (clear == user.end() || !clear->is_string() || clear->get_ref<const std::string&>().empty()) continue;
    const SecretHash sealed = hashProjectUserSecret(clear->get_ref<const std::string&>());
    *clear = "";
    user[key + "Algo"] = sealed.algorithm;
    user[key + "Hash"] = sealed.hash;
    user[key + "Salt"] = sealed.salt;
    hashed = true;
  }
  return hashed;
}

}  // namespace orbisane
