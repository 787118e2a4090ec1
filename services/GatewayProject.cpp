/*
 * Works out a downloaded project's name, project block and length from its fields, keeping none of
 * the results between calls.
 */
#include "services/GatewayProject.h"

#include "services/ProjectFileService.h"
#include "utils/Text.h"

namespace orbisane {

std::string GatewayProject::name() const { return nameText ? text::trim(*nameText) : std::string(); }

Json GatewayProject::project() const { return ProjectFileService::parse(text()); }

std::size_t GatewayProject::characterCount() const {
  return characters ? *characters : text::characterCount(text());
}

}  // namespace orbisane
