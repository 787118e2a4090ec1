#include "services/GatewayProject.h"

#include "utils/Text.h"

namespace orbisane {

std::string GatewayProject::name() const {
  const auto name = project.find("name");
  if (name == project.end() || !name->is_string()) return {};
  return text::trim(name->get<std::string>());
}

std::size_t GatewayProject::characterCount() const {
  return characters ? *characters : text::characterCount(rawText);
}

}  // namespace orbisane
