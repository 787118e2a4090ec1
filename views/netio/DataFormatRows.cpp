/*
 * Describes the data-format form as a table whose rows tie NetworkInput fields to controls, with
 * small predicates that decide from the record which rows are shown. A string reply opens the
 * extraction rows, and any other format opens the response path. Within substring extraction, the
 * start mode and the end mode each pick one further row. The predicates build on one another, so a
 * change to isString() reaches all the extraction rows.
 */
#include "views/netio/DataFormatRows.h"

#include <utility>

#include <QPushButton>

#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/LinesField.h"
#include "views/netio/NetworkIoFormControls.h"
#include "views/netio/RequestParametersControl.h"

namespace orbisane::views::netio {

namespace {

using R = NetworkInput;

forms::Control keptDropdown(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), {}, forms::EmptyStored::KeptAsOther);
}

// Compares the shown name, so a stored "Text" becomes "String" here and opens the same rows as
// "String" does.
bool isString(const R& input) { return shownResponseFormat(input.responseFormatType()) == "String"; }
bool byRegex(const R& input) { return isString(input) && input.stringExtractionMode() == "regex"; }
bool bySubstring(const R& input) { return isString(input) && input.stringExtractionMode() == "substring"; }
bool startsAtText(const R& input) { return bySubstring(input) && input.substringStartMode() == "text"; }
// Tests for not "text" rather than for "index", so an empty or unknown start mode still gives one
// start row: with "" startsAtText() is false and this is true.
bool startsAtIndex(const R& input) { return bySubstring(input) && input.substringStartMode() != "text"; }
bool endsAt(const R& input, const char* mode) {
  return bySubstring(input) && input.substringEndMode() == mode;
}
// The fallback of the three end modes: in substring mode, a stored "" matches neither "text" nor
// "length", so the End index row appears. A new end mode with a row of its own must be excluded
// here too, or both rows would show.
bool endsAtIndex(const R& input) {
  return bySubstring(input) && !endsAt(input, "text") && !endsAt(input, "length");
}

// The format drop-down shows "Text" as "String"; the stored value stays until the user picks.
forms::FormRow<R> formatRow() {
  forms::FormRow<R> row = forms::row(&R::responseFormatType, "Select Response Format Type",
                                     keptDropdown(forms::textOptions({"JSON", "String", "XML"})), "")
                              .named("response-format");
  // Replaces just the reading side of the row; a raw "Text" is not among the three options.
  row.read = [](const R& input) { return Json(shownResponseFormat(input.responseFormatType())); };
  return row;
}

forms::Control testButton(std::function<void()> openTest) {
  return forms::customControl(
      [openTest = std::move(openTest)](forms::FieldEditor& editor) -> QWidget* {
        QPushButton* button = plainButton("Test environment");
        button->setParent(editor.host());
        button->setObjectName(editor.objectName());
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        // The editor is the connection's context object, so Qt drops the connection when the
        // editor is destroyed. The callback is captured by copy and may be empty.
        QObject::connect(button, &QPushButton::clicked, &editor, [openTest] {
          if (openTest) openTest();
        });
        return button;
      },
      {}, false);
}

}  // namespace

// The match is exact and case-sensitive: "Text" gives "String", while "text", "XML" and "" come
// back unchanged.
std::string shownResponseFormat(const std::string& stored) { return stored == "Text" ? "String" : stored; }

forms::FormTable<NetworkInput> dataFormatForm(std::function<void()> openTest) {
  using namespace forms;
  return {
      section("REQUEST PARAMETERS"),
      row(&R::requestParameters, "", requestParametersControl(), "").named("request-parameters"),
      formatRow(),
      row(&R::stringExtractionMode, "String parsing",
          choiceChips({{"as-is", "As-is"}, {"regex", "Regular expression"}, {"substring", "Substring"}}), "")
          .named("string-mode")
          .shownWhen(isString),
      row(&R::stringRegex, "Regular expression", textField(), "").shownWhen(byRegex),
      row(&R::substringStartMode, "Start", choiceChips({{"index", "Index"}, {"text", "Text"}}), "")
          .shownWhen(bySubstring),
      row(&R::substringStartText, "Start text", textField(), "").shownWhen(startsAtText),
      row(&R::substringStartIndex, "Start index", numberField(), "").shownWhen(startsAtIndex),
      row(&R::substringEndMode, "End",
          choiceChips({{"index", "Index"}, {"text", "Text"}, {"length", "Length"}}), "")
          .shownWhen(bySubstring),
      row(&R::substringEndText, "End text", textField(), "").shownWhen([](const R& input) {
        return endsAt(input, "text");
      }),
      row(&R::substringLength, "Length", numberField(), "").shownWhen([](const R& input) {
        return endsAt(input, "length");
      }),
      row(&R::substringEndIndex, "End index", numberField(), "").shownWhen(endsAtIndex),
      row(&R::responsePath, "Response Path", textField(), "")
          .hint("data.timings.Dhuhr")
          .shownWhen([](const R& input) { return !isString(input); }),
      section("POST-PROCESSING CONVERSION"),
      row(&R::valuePart, "Value part",
          keptDropdown({{"full", "Full"}, {"hour", "Hour"}, {"minute", "Minute"}}), ""),
      row(&R::castValueTo, "Cast the value to",
          keptDropdown({{"String", "String"},
                        {"Number", "Decimal number"},
                        {"Integer", "Integer number"},
                        {"Boolean", "Boolean"}}),
          "")
          .named("cast-value"),
      row(&R::trimResponse, "", toggle("Data cleaning (Trim)"), "").named("trim"),
      row(&R::dataFormatInput, "Raw input parser", linesField(), "").named("data-format-raw"),
      part("test-environment", "", testButton(std::move(openTest))),
  };
}

}  // namespace orbisane::views::netio
