/*
 * Gives the service tests their entry point with a QCoreApplication.
 */
#include <QCoreApplication>

#include "support/QtTestMain.h"

ORBISANE_QT_TEST_MAIN(QCoreApplication)
