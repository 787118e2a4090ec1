// Precompiled for the tests of the records and rules: the core set and the test framework.
#pragma once
#include "cmake/pch_core.h"

#include <gtest/gtest.h>
