/*
 * Starts the test program with a QApplication, since its tests build widgets.
 */
#include <QApplication>

#include "support/QtTestMain.h"

ORBISANE_QT_TEST_MAIN(QApplication)
