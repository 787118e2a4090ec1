// Precompiled for the programs that test or time the windows (app_tests, view_tests, the benchmarks):
// the application's own set, the test frameworks, and the editing state with every engine record,
// which most of their files include and which would otherwise be read again by each of them.
#pragma once
#include "cmake/pch_widgets.h"

#include <QTest>
#include <gtest/gtest.h>

#include "document/EditorShellPageState.h"
