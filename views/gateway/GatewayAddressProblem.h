#pragma once

class QLineEdit;
class QWidget;

namespace orbisane::views::gateway {

// The gateway's address field with, under it, why the address as typed cannot reach a gateway (a port
// that is not a number from 1 to 65535, a missing or malformed host), in red plain text while that
// holds and hidden otherwise. The line is named after the field with "-problem" appended. It only
// shows: the field keeps and reports whatever is typed.
QWidget* withAddressProblem(QLineEdit* field);

}  // namespace orbisane::views::gateway
