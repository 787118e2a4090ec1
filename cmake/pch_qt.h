// Precompiled for the Qt service layer and its tests.
#pragma once
#include "cmake/pch_core.h"

#include <QtCore>
#include <QtGui>
#include <QtNetwork>
