#pragma once

// Drives a dialog that the code under test runs modally (its exec() returns only when it closes).
#include <functional>

#include <QString>

class QWidget;

namespace orbisane::testing {

// Clicks the named child of the dialog, which must be there.
void clickIn(QWidget& dialog, const QString& name);

// Runs `drive` on the named dialog once it is open, then closes it with the named button. The test
// fails when it ends before the dialog opened (support/DueActions.h).
void driveModal(const char* dialogName, const std::function<void(QWidget&)>& drive, const char* close);

}  // namespace orbisane::testing
