#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "models/SystemObjectOption.h"

namespace orbisane {

// A heading of the catalog of values that the gateway computes itself.
struct SystemObjectCategory {
  std::string_view id;
  std::string_view label;
};

// One value that the gateway computes itself. Its value id is "system:" + id; the short name is what
// the grouped picker shows under the category's heading.
struct SystemObjectDefinition {
  std::string_view id;
  std::string_view label;
  std::string_view categoryId;
  std::string_view shortName;
  std::string_view description;
};

// How a form formats a value: as a time, as a date or as it comes.
enum class SystemObjectValueKind { time, date, text };

// The fixed catalog of the gateway's own values: sun and prayer times, calendar events and the
// readings of the display a client runs on.
class ValueCatalog {
 public:
  static std::span<const SystemObjectCategory> categories();
  static std::span<const SystemObjectDefinition> definitions();

  // The catalog as options: the categories in order, within each its definitions in order; value
  // "system:" + id, the definition's label, the category's label as group.
  static SystemObjectOptions systemObjectCatalogOptions();

  // Calls visit with each definition of the category, in catalog order.
  template <class Visit>
  static void forEachInCategory(std::string_view categoryId, Visit&& visit) {
    for (const SystemObjectDefinition& definition : definitions()) {
      if (definition.categoryId == categoryId) visit(definition);
    }
  }

  // The value id of a catalog entry: "system:" + id.
  static std::string valueIdOf(const SystemObjectDefinition& definition);

  // Time for the sun and prayer times, date for the Hijri date and the event dates, text for every
  // other id, in the catalog or not. A leading "system:" is ignored.
  static SystemObjectValueKind getSystemObjectValueKind(std::string_view valueId);
};

}  // namespace orbisane
