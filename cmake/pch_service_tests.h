// Precompiled for the tests of the services: the Qt set and the test frameworks.
#pragma once
#include "cmake/pch_qt.h"

#include <QTest>
#include <gtest/gtest.h>
