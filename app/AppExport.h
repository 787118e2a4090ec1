/*
 * Marks symbols as exported inside the library's own build, imported elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ORBISANE_APP_BUILD)
#define ORBISANE_APP_EXPORT Q_DECL_EXPORT
#else
#define ORBISANE_APP_EXPORT Q_DECL_IMPORT
#endif
