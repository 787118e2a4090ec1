// Precompiled for the application library, the host and the view tests.
#pragma once
#include "cmake/pch_qt.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
