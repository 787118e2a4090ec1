#pragma once

#include <filesystem>
#include <string>
#include <tuple>

#include "core/Json.h"
#include "models/GatewaySeed.h"
#include "models/TableRecord.h"

namespace orbisane {

struct ProjectWizardResult;

// The header of the open project: owner data, the gateway settings and the project's file. Read
// strictly from the project map ("gateway" an object when present); two headers are equal when their
// fields are, whatever their files.
struct ActiveProject : TableRecord<ActiveProject> {
  ReadOnly<std::string> name;
  ReadOnly<std::string> notes;
  ReadOnly<std::string> ownerName;
  ReadOnly<std::string> ownerEmail;
  ReadOnly<std::string> ownerAddress;
  ReadOnly<std::string> ownerCountry;
  ReadOnly<std::string> ownerCity;
  ReadOnly<GatewaySeed> gateway;
  ReadOnly<std::filesystem::path> file;  // the file the project was read from or is saved to; not in the map

  static ActiveProject fromFile(const Json& map, std::filesystem::path file);
  // The fields the wizard's result holds under the same names, its project name as the name and the
  // gateway settings made from it.
  static ActiveProject fromWizard(const ProjectWizardResult& result, std::filesystem::path file);

  // The seven texts, then "gateway" holding the given gateway settings (not necessarily the
  // record's own: while the gateway form exists, its live snapshot is written).
  Json toJson(const GatewaySeed& gatewaySettings) const;

  template <class R = ActiveProject>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("name", &R::name),
        field("notes", &R::notes),
        field("ownerName", &R::ownerName),
        field("ownerEmail", &R::ownerEmail),
        field("ownerAddress", &R::ownerAddress),
        field("ownerCountry", &R::ownerCountry),
        field("ownerCity", &R::ownerCity),
        field("gateway", &R::gateway),
    };
    return table;
  }
};

// Instantiated once, in ActiveProject.cpp.
extern template class TableRecord<ActiveProject>;

}  // namespace orbisane
