#pragma once

#include <filesystem>
#include <vector>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "models/ActiveProject.h"
#include "models/CustomClipartLibrary.h"
#include "models/EngineBlockHolders.h"
#include "models/KnxGroupNames.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

namespace orbisane {

class JsonStream;

// The project map of a project file ("project" in its envelope), read into new values: an open reads
// every block first and puts the project into the editing state only when all of them read.
struct ProjectDocument {
  ActiveProject project;  // the header with its gateway settings and file
  std::vector<PanelSpec> panels;
  std::vector<PageSpec> pages;
  SmartObjectList objects;  // drawing order
  EngineBlockHolders engines;
  KnxGroupNameMap knxGroupNames;               // for KnxGroupNames::names
  CustomClipartImageList customClipartImages;  // for the CustomClipartLibrary
  // The read made up data that the file must keep (an id given to a sun-times action or an IR button
  // that had none, a key given to a Hue, Lutron, IR or Apple TV item stored without name and key):
  // the opened project starts with unsaved changes, so that the next save stores it.
  bool changedOnRead = false;

  // Reads the map key by key: missing or null keys give their defaults, unknown keys are ignored.
  // Takes the map by value so that a caller who no longer needs it can move it in (the object maps
  // then become the objects' properties without a copy). Throws JsonTypeError when a value has the
  // wrong JSON kind or a block's own reader fails.
  static ProjectDocument fromJson(Json map, std::filesystem::path file);

  // Seals every app user's password or PIN that the file kept in clear (hashClearSecrets) and marks
  // the document changed when there was one, so that the next save stores only their hashes. Run when
  // a project is opened for editing: hashing is slow on purpose.
  void hashClearUserSecrets();
};

// The project map of an editing state: the header with the given gateway settings, then panels,
// pages, objects, the KNX data, the custom clipart and one block per engine, in the fixed order of
// the project file. The KNX group names and the custom clipart come from their process-wide holders.
Json buildProjectJson(const ActiveProject& project, const GatewaySeed& gateway,
                      const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages,
                      const SmartObjectList& objects, const EngineBlockHolders& engines);

// The same map with the KNX group names and the custom clipart given, for a copy of the project that
// is written away from the UI thread (the holders are the UI thread's).
Json buildProjectJson(const ActiveProject& project, const GatewaySeed& gateway,
                      const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages,
                      const SmartObjectList& objects, const EngineBlockHolders& engines,
                      const KnxGroupNameMap& knxGroupNames, const CustomClipartImageList& customClipart);

// The same map written straight to the stream as one value, byte for byte as buildProjectJson's map
// is written, without building it: a save of a large project copies no object.
void writeProjectJson(JsonStream& out, const ActiveProject& project, const GatewaySeed& gateway,
                      const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages,
                      const SmartObjectList& objects, const EngineBlockHolders& engines);

}  // namespace orbisane
