/*
 * Draws one line per default retention band, each with a small form of its own, and joins them
 * into a single field of the channel's form. The data travels as JSON: the row's read turns the
 * channel's bands into it, the widget parses it into its own map, an edit replaces one band there
 * and reports the whole map, and the row's write puts that into a new channel. As the lines share
 * the map, an edit in one band keeps the earlier edits in the others.
 */
#include "views/utility/RetentionRowsControl.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/RowRules.h"
#include "views/utility/HistoryChannelTable.h"

namespace orbisane::views::utility {

namespace {

using P = RetentionPolicy;

constexpr int kMinMinutes = 1;
constexpr int kMaxMinutes = 1000000;
constexpr int kPeriodWidth = 120;

std::vector<forms::Option> actionOptions() {
  return {{"keep", "Keep all values"},
          {"discard", "Discard values"},
          {"simple-mean", "Simple average per interval"},
          {"weighted-mean", "Weighted average per interval"}};
}

// Works by exclusion: an action other than these two, even one the dropdown does not offer, counts
// as averaging and leaves the interval editable.
bool averages(const P& policy) { return policy.action() != "keep" && policy.action() != "discard"; }

// The interval: any number typed, rounded and kept within 1 to 1000000 min; 60 for text that is none.
forms::FormRow<P> minutesRow() {
  return forms::roundedWithin(forms::row(&P::intervalMinutes, "Interval (min)", forms::numberField(), ""),
                              kMinMinutes, kMaxMinutes, 60);
}

const forms::FormTable<P>& bandTable() {
  using namespace forms;
  // One table serves all the lines, since it holds no band's values; those reach each form through
  // buildForm.
  static const FormTable<P> table = {
      row(&P::action, "Action", dropdown(actionOptions(), {}, EmptyStored::ShownAsFirst), ""),
      minutesRow().besidePrevious(),
  };
  return table;
}

// The rule the channel's map holds for the band, or the band's default.
P ruleOf(const RetentionBands& bands, const RetentionBandDefault& band) {
  // A default is only shown: the map gains an entry for such a band when its line is first edited.
  if (const P* held = bands.find(band.key)) return *held;
  return P::of(std::string(band.action), band.intervalMinutes);
}

class RetentionRows : public QWidget {
 public:
  // The editor is kept by reference and must outlive this widget, whose parent is the editor's
  // host.
  RetentionRows(forms::FieldEditor& editor, RetentionBands bands)
      : QWidget(editor.host()), editor_(editor), bands_(std::move(bands)) {
    setObjectName(editor.objectName());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const RetentionBandDefault& band : kRetentionBandDefaults) column->addLayout(bandLine(band));
  }

 private:
  QHBoxLayout* bandLine(const RetentionBandDefault& band) {
    auto* line = new QHBoxLayout;
    auto* period =
        new QLabel(QString::fromUtf8(band.label.data(), static_cast<int>(band.label.size())), this);
    period->setObjectName(objectName() + "-" +
                          QString::fromUtf8(band.key.data(), static_cast<int>(band.key.size())) + "-period");
    period->setFixedWidth(kPeriodWidth);
    line->addWidget(period, 0, Qt::AlignBottom);
    // The edit callback outlives this call, so it captures a string of its own.
    const std::string key(band.key);
    const P rule = ruleOf(bands_, band);
    forms::FormView* fields = forms::buildForm<P>(
        forms::FormKey{objectName().toStdString() + "-" + key}, bandTable(), rule,
        [this, key](const P& next, SaveRule) { edited(key, next); }, forms::FormLayout{}, {}, this);
    // Must come before enableInterval, which looks the form up here; a missing key would insert a
    // null pointer and then use it.
    forms_[key] = fields;
    enableInterval(key, rule);
    line->addWidget(fields, 1);
    return line;
  }

  // Disabling only bars input; the minutes in the rule stay as they are.
  void enableInterval(const std::string& key, const P& rule) {
    if (QWidget* interval = forms_[key]->rowWidget("intervalMinutes")) interval->setEnabled(averages(rule));
  }

  void edited(const std::string& key, const P& next) {
    // The map is updated before the report, so that the reported JSON already holds this edit.
    bands_ = bands_.with(key, next);
    enableInterval(key, next);
    editor_.report(bands_.toJson());
  }

  forms::FieldEditor& editor_;
  RetentionBands bands_;
  std::map<std::string, forms::FormView*> forms_;
};

forms::Control retentionRowsControl() {
  return forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        // Anything but a JSON object, such as null, gives an empty map, so that each line starts
        // from its band's default.
        const Json& held = editor.value();
        return new RetentionRows(editor,
                                 held.is_object() ? RetentionBands::fromJson(held) : RetentionBands());
      },
      {}, false);
}

}  // namespace

forms::FormRow<RecorderChannel> retentionRow() {
  using C = RecorderChannel;
  forms::FormRow<C> row = forms::FormRow<C>(forms::part("retention", "", retentionRowsControl()));
  row.read = [](const C& channel) { return channel.retention().toJson(); };
  // A value that is no object leaves the channel as it was instead of clearing its retention.
  row.write = [](const C& channel, const Json& value) {
    return value.is_object() ? channel.with(&C::retention, RetentionBands::fromJson(value)) : channel;
  };
  return row;
}

}  // namespace orbisane::views::utility
