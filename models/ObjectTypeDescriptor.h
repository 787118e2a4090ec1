#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "models/ObjectProperty.h"

namespace orbisane {

// The groups of the add-object menus, in display order.
enum class AddMenuGroup { Controls, ValuesAndPanels, CommunicationAndMedia, Actions, Layout };
inline constexpr std::array kAddMenuGroups = {AddMenuGroup::Controls, AddMenuGroup::ValuesAndPanels,
                                              AddMenuGroup::CommunicationAndMedia, AddMenuGroup::Actions,
                                              AddMenuGroup::Layout};
std::string_view addMenuGroupLabel(AddMenuGroup group);

// Where an object type stands in the add-object menus.
struct AddMenuEntry {
  AddMenuGroup group;
  std::string_view glyph;       // a Material Icons ligature name
  std::string_view label = {};  // empty: the type's label
  bool hidden = false;          // left out of every menu
};

// A size in design pixels.
struct ObjectSize {
  double width = 0;
  double height = 0;
  bool operator==(const ObjectSize&) const = default;
};

// How an object of the type is resized: by handles on the canvas down to a minimum stored size, or
// only from its form.
struct ResizeRule {
  bool onCanvas = false;
  ObjectSize minimum{40, 40};
};

// How the inspector shows an object of the type: its row in the project tree and its form in the
// properties pane.
struct InspectorEntry {
  std::string_view treeLabel;      // the row's text before " - " and the object's label
  std::string_view treeIcon;       // a Material Icons ligature name
  std::string_view form;           // the name the form is registered under
  std::string_view formKeyPrefix;  // the form's key: this and the object id
};

// Everything the editor knows of one object type, declared once: the type catalogue, the add-object
// menus, the canvas resize rule, the previews, the project tree and the properties pane all read it.
// Adding a type is one descriptor (in ObjectTypeDescriptors.cpp, with its properties in
// ObjectTypeProperties.h), its preview and its form.
struct ObjectTypeDescriptor {
  using Completion = Json (*)(Json map, std::int64_t nowMicroseconds);

  std::string_view id;               // the object's `type`
  std::string_view label;            // the label of a new object
  std::optional<AddMenuEntry> menu;  // none: no menu offers the type
  std::optional<ObjectSize> size;    // a new object's size; none: as large as the page
  ResizeRule resize;
  PropertyTable properties;  // a new object's property map, in key order
  PropertyTable alsoRead;    // read with these defaults, though a new object holds none
  // Fills in what every new object gets of its own (the map is then made afresh for each object).
  Completion completeNewMap = nullptr;
  InspectorEntry inspector;
  // Type texts of older files that the inspector shows as this type. The catalogue knows them not: a
  // new object of such a type keeps its text and gets the switch's defaults.
  std::vector<std::string_view> inspectedAlsoFor;

  // ---- Building: objectType("line", "Line").sized(160, 6).resizedOnCanvas(16, 2).holding({...})
  ObjectTypeDescriptor offeredAs(AddMenuEntry entry) && {
    menu = entry;
    return std::move(*this);
  }
  ObjectTypeDescriptor sized(double width, double height) && {
    size = ObjectSize{width, height};
    return std::move(*this);
  }
  ObjectTypeDescriptor resizedOnCanvas(double minimumWidth, double minimumHeight) && {
    resize = {true, {minimumWidth, minimumHeight}};
    return std::move(*this);
  }
  ObjectTypeDescriptor holding(PropertyTable table) && {
    properties = std::move(table);
    return std::move(*this);
  }
  ObjectTypeDescriptor reading(PropertyTable table) && {
    alsoRead = std::move(table);
    return std::move(*this);
  }
  ObjectTypeDescriptor completedBy(Completion completion) && {
    completeNewMap = completion;
    return std::move(*this);
  }
  ObjectTypeDescriptor inspectedAs(InspectorEntry entry) && {
    inspector = entry;
    return std::move(*this);
  }
  ObjectTypeDescriptor alsoFor(std::vector<std::string_view> olderIds) && {
    inspectedAlsoFor = std::move(olderIds);
    return std::move(*this);
  }
};

// A descriptor of the type with its label, to be built on (as large as the page until sized).
inline ObjectTypeDescriptor objectType(std::string_view id, std::string_view label) {
  ObjectTypeDescriptor type;
  type.id = id;
  type.label = label;
  return type;
}

// Every object type, in the order of the add-object menus (the types no menu offers among them).
const std::vector<ObjectTypeDescriptor>& objectTypeDescriptors();

// The descriptor of the type, or nullptr for a type text that no descriptor has.
const ObjectTypeDescriptor* findObjectTypeDescriptor(std::string_view id);

// The descriptor the inspector shows an object of the type by: the type's own, or the one that names the
// type among the older texts it is shown for; nullptr when none does.
const ObjectTypeDescriptor* findInspectedType(std::string_view type);

// The descriptor of the switch, whose form the properties pane shows for every type without one.
const ObjectTypeDescriptor& switchObjectType();

// The label of the type's entry in the add-object menus.
std::string_view addMenuLabel(const ObjectTypeDescriptor& type);

// The property map of a new object of the type made at the given time (microseconds since 1970).
Json newObjectProperties(const ObjectTypeDescriptor& type, std::int64_t nowMicroseconds);

}  // namespace orbisane
