// Precompiled for the application library, the host and the view tests.
#pragma once
#include "cmake/pch_qt.h"

#include <QtWidgets>
