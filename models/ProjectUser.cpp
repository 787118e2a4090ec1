#include "models/ProjectUser.h"

#include "utils/JsonRead.h"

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

}  // namespace orbisane
