// Precompiled for the benchmarks: the application's own set and the editing state with every engine
// record, which most benchmarks include.
#pragma once
#include "cmake/pch_widgets.h"

#include "document/EditorShellPageState.h"
