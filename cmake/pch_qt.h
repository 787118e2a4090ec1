// Precompiled for the Qt service layer and its tests: the headers nearly every file uses, not whole
// modules (a module-wide header makes every compile load hundreds of megabytes).
#pragma once
#include "cmake/pch_core.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
