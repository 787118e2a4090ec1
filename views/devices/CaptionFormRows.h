#pragma once

#include "views/forms/PropertyRows.h"

// The rows the clock's and the picture's forms share.
namespace orbisane::views::devices {

// Label, Show Label and Label Position, the position's text shown as stored.
forms::ObjectFormTable captionRows();
// Rotation, its text shown as stored, and Mirror.
forms::ObjectFormTable turnRows();

}  // namespace orbisane::views::devices
