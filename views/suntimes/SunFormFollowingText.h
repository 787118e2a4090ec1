#pragma once

#include <functional>
#include <string>
#include <utility>

#include "views/forms/FormTable.h"
#include "views/forms/PartRow.h"

// A text of a form that follows the record as it is edited (a note naming the event's own delay, an
// action count): shown anew after every change of the form. It edits nothing.
namespace orbisane::views::suntimes {

forms::Control followingText();

// The row of such a text under its own key: its text is made from the record.
template <class Record>
forms::FormRow<Record> followingTextRow(std::string key, std::function<std::string(const Record&)> text) {
  return forms::followerRow<Record>(
      std::move(key), "", followingText(),
      [text = std::move(text)](const Record& record) { return Json(text(record)); });
}

}  // namespace orbisane::views::suntimes
