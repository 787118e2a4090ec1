/*
 * Builds the three controls for one section's sun events: the button that opens the actions
 * editor, the event cards and the Add Event menu. Each reads the events from the live context and
 * refreshes on its shown signal. A change is made on a copy of the context's whole event list,
 * which is then reported as JSON through the field editor, so events of other sections go along
 * with it. The context and the editor are held by reference and must outlive the widgets that use
 * them.
 */
#include "views/suntimes/SunEventsFormParts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/EngineBlockHolders.h"
#include "models/SunActionRows.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/RetiredWidget.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/LiveFormContext.h"
#include "views/suntimes/SunFormFollowingText.h"

namespace orbisane::views::suntimes {

namespace {

// Limits of an event's own delay in minutes. An action's delay has the same limits and is added to
// it, so together they reach at most 720 + 720 = 1440 minutes, one day.
constexpr int kMinDelay = -720;
constexpr int kMaxDelay = 720;

constexpr const char* kDelayHelp =
    "Shifts this event's calculated trigger time by that many minutes, negative earlier and positive "
    "later, before any of its actions fires.";
constexpr const char* kSendTimeHelp =
    "When the event fires, its calculated time is also written as a separate DPT 10, 11, 19 or 16 value "
    "to the event's own group address, independent of its actions.";

// Looks the list up at each call, so that a change starts from what the context holds at that
// moment. The result refers into the context; code that alters events copies the list first.
const std::vector<TimeEvent>& currentEvents(const forms::LiveFormContext& context) {
  return context.current().engines.sunTimesEvents.timeEvents();
}

// Picks the events whose id belongs to the given kind and keeps their order, which the cards rely
// on to match events by position.
std::vector<TimeEvent> eventsOf(const std::vector<TimeEvent>& events, const std::string& kind) {
  std::vector<TimeEvent> shown;
  std::copy_if(events.begin(), events.end(), std::back_inserter(shown),
               [&](const TimeEvent& event) { return eventKindOf(event.eventId()) == kind; });
  return shown;
}

// Starts from an explicit array so that an empty list is reported as [] and not as null, which a
// default Json would be.
Json eventsJson(const std::vector<TimeEvent>& events) {
  Json list = Json::array();
  for (const TimeEvent& event : events) list.push_back(event.toJson());
  return list;
}

QString label(const std::string& text) { return QString::fromStdString(text); }

// ---- Edit Actions... -------------------------------------------------------------------------------

std::size_t actionCount(const std::vector<TimeEvent>& events) {
  std::size_t count = 0;
  for (const TimeEvent& event : events) count += event.actions().size();
  return count;
}

SunActionsEditorRequest editorRequest(const forms::LiveFormContext& context, const SunEventsSection& section,
                                      QWidget* parent) {
  const std::vector<TimeEvent>& events = currentEvents(context);
  // The values go by position, in the order of the request's fields. The rows and addresses are
  // copies, so the open editor does not see later changes in the context.
  SunActionsEditorRequest request{section.title,
                                  section.catalogue,
                                  {},
                                  sunActionRows(events, section.kind),
                                  context.current().engines.knxGroupAddresses,
                                  parent};
  // emplace keeps the first entry of an id. Two events with the same id and delays of 10 and 20
  // give 10 in the editor's note.
  for (const TimeEvent& event : eventsOf(events, section.kind))
    request.eventOffsets.emplace(event.eventId(), event.offset());
  return request;
}

// Makes the button and the total beside it. A click passes the section's current actions to
// openEditor, merges the returned rows into the event list and reports the result.
QWidget* buildEditActions(forms::FieldEditor& editor, const forms::LiveFormContext& context,
                          const SunEventsSection& section, const SunActionsEditorOpener& openEditor) {
  auto* row = new QWidget(editor.host());
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  QPushButton* button = plainButton("Edit Actions...");
  button->setObjectName(editor.objectName());
  // Inside a QDialog a push button is an auto-default one, and Enter in a field could then press
  // it.
  button->setAutoDefault(false);
  editor.watchTouches(button);
  line->addWidget(button);
  QLabel* total = mutedLabel({});
  total->setObjectName(editor.objectName() + "-total");
  line->addWidget(total, 1);
  // Counts anew at each call from the live context. The section is captured by value because the
  // lambda outlives this function's call.
  auto showTotal = [&context, section, total] {
    total->setText(QString::number(actionCount(eventsOf(currentEvents(context), section.kind))) +
                   " in total");
  };
  showTotal();
  // The label is the receiver, so the connection ends with it and the lambda never writes to a
  // deleted label.
  QObject::connect(&context, &forms::LiveFormContext::shown, total, showTotal);
  QObject::connect(button, &QPushButton::clicked, &editor, [&context, section, openEditor, button, &editor] {
    if (!openEditor) return;
    // openEditor blocks until the editor closes, and this form may be rebuilt meanwhile. The
    // QPointer tells whether the field editor still exists; without it the report could go to a
    // deleted object.
    const QPointer<forms::FieldEditor> alive(&editor);
    const std::optional<std::vector<SunActionRow>> rows =
        openEditor(editorRequest(context, section, button->window()));
    if (!rows || !alive) return;
    // The events are read again after the wait, so the rows are merged into the present list and
    // not into the one the editor opened with.
    editor.report(
        eventsJson(withSunActionRows(currentEvents(context), section.kind, *rows, *section.catalogue)));
  });
  return row;
}

// ---- The event cards ----------------------------------------------------------------------------

std::string actionCountText(const TimeEvent& event) {
  const std::size_t count = event.actions().size();
  if (count == 0) return "No actions - add them with Edit Actions above.";
  return count == 1 ? "1 action" : std::to_string(count) + " actions";
}

std::vector<forms::Option> eventTimeTypes() {
  // The order matters: the drop-down shows its first entry for an empty stored type, so such an
  // event reads "DPT 10 - Time".
  return {{Json("10.001"), "DPT 10 - Time"},
          {Json("11.001"), "DPT 11 - Date"},
          {Json("19.001"), "DPT 19 - Date + Time"},
          {Json("16.001"), "DPT 16 - String"}};
}

const forms::FormTable<TimeEvent>& cardTable() {
  using forms::row;
  // The table depends on no event or section, so the cards share one that is built on first use
  // and outlives them.
  static const forms::FormTable<TimeEvent> table = {
      row(&TimeEvent::offset, "Delay (min)", forms::numberField(), kDelayHelp)
          .clampedTo(kMinDelay, kMaxDelay)
          .currentWhenNotANumber()
          .helpTitled("Action Delay (minutes)"),
      followingTextRow<TimeEvent>("actions", actionCountText),
      row(&TimeEvent::sendEventTimeOnBus, "Send Event Time On Bus", forms::toggle("Send Event Time On Bus"),
          kSendTimeHelp),
      row(&TimeEvent::eventTimeGroupAddress, "Event Time Group Address", forms::textField(), "")
          .hint("e.g., 0/0/41")
          .shownWhen([](const TimeEvent& event) { return event.sendEventTimeOnBus(); }),
      row(&TimeEvent::eventTimeDataType, "Value Type",
          forms::dropdown(eventTimeTypes(), {}, forms::EmptyStored::ShownAsFirst), "")
          .shownWhen([](const TimeEvent& event) { return event.sendEventTimeOnBus(); }),
  };
  return table;
}

// The cards of the section's events. The cards stay while the section's event ids stay, so that a
// field being typed in keeps its text and focus; they are made anew when an event comes or goes.
class EventCards : public QWidget {
 public:
  // Shows the events once at the start and then at each shown signal. With this as the receiver,
  // the connection ends when the widget is destroyed.
  EventCards(forms::FieldEditor& editor, const forms::LiveFormContext& context, SunEventsSection section)
      : QWidget(editor.host()), editor_(editor), context_(context), section_(std::move(section)) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
    showEvents();
    QObject::connect(&context, &forms::LiveFormContext::shown, this, [this] { showEvents(); });
  }

 private:
  // The pointers do not own anything: the frame is a child of EventCards and the form a child of
  // the frame, so the form goes away with its frame.
  struct Card {
    QFrame* frame = nullptr;
    forms::FormView* form = nullptr;
  };

  // The first part equals the object name that card gives the frame: an editor named "cards" and
  // an event id "e1" give "cards-e1".
  forms::FormKey keyOf(const TimeEvent& event) const {
    return {editor_.objectName().toStdString() + "-" + event.eventId(), event.eventId(), {}};
  }

  // Updates or rebuilds, depending on the ids and their order. From a, b to a, b with a new delay
  // the cards stay and take the new values; to a, c or to b, a they are rebuilt.
  void showEvents() {
    const std::vector<TimeEvent> events = eventsOf(currentEvents(context_), section_.kind);
    std::vector<std::string> ids;
    for (const TimeEvent& event : events) ids.push_back(event.eventId());
    if (ids != shownIds_) {
      rebuild(events);
      shownIds_ = std::move(ids);
      // The rebuilt cards already show their events, since card fills each form itself.
      return;
    }
    // The ids are the same and in the same order here, so card i belongs to event i. This needs
    // cards_ and shownIds_ to change together.
    for (std::size_t i = 0; i < events.size(); ++i) showCard(*cards_[i].form, events[i]);
  }

  void rebuild(const std::vector<TimeEvent>& events) {
    // If the shown signal arrives while a card's delete button is still handling its click, a
    // plain delete here would destroy that button in the middle of its own signal.
    for (const Card& card : cards_) retireWidget(card.frame);
    cards_.clear();
    retireWidget(empty_);
    // Cleared so that the next rebuild does not retire the same label again.
    empty_ = nullptr;
    if (events.empty()) {
      empty_ = mutedLabel("No events added yet.");
      empty_->setObjectName(editor_.objectName() + "-none");
      column_->addWidget(empty_);
    }
    for (const TimeEvent& event : events) cards_.push_back(card(event));
  }

  // Builds one card: a framed column with the title row above the event's form. The frame joins
  // the column at the end, so the cards appear in the order of the events.
  Card card(const TimeEvent& event) {
    const QString name = editor_.objectName() + "-" + label(event.eventId());
    auto* frame = new QFrame(this);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    // The selector names this one frame. QLabel derives from QFrame, so a plain QFrame rule would
    // draw the border around the labels inside the card too.
    frame->setStyleSheet("QFrame#" + name + " { border: 1px solid #D9DCE3; border-radius: 8px; }");
    auto* column = new QVBoxLayout(frame);
    column->addLayout(titleRow(event, name));
    forms::FormHooks hooks;
    // A touched field passes its help on to reportHelp, which decides whether there is anything to
    // show.
    hooks.touched = [this](const forms::FieldTouch& touch) { reportHelp(touch); };
    auto* form = new forms::FormView(forms::FormLayout{}, std::move(hooks), frame);
    showCard(*form, event);
    column->addWidget(form);
    column_->addWidget(frame);
    return {frame, form};
  }

  QHBoxLayout* titleRow(const TimeEvent& event, const QString& name) {
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(label(event.name()));
    title->setObjectName(name + "-name");
    // The event's name is stored data; with the label's default format, a name that looks like
    // markup would be rendered as rich text.
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    row->addWidget(title, 1);
    auto* remove = new QToolButton;
    remove->setObjectName(name + "-delete");
    remove->setIcon(theme::icon("delete", QColor(0xE5, 0x48, 0x4D), 18));
    remove->setToolTip("Delete");
    remove->setAutoRaise(true);
    // The id is captured by value because the event belongs to a list that is gone once showEvents
    // returns.
    QObject::connect(remove, &QToolButton::clicked, this, [this, id = event.eventId()] { removeEvent(id); });
    row->addWidget(remove);
    return row;
  }

  // Serves both a new card and a refresh. The callback passes on the id and the edited fields
  // instead of the event shown, so updateEvent can apply them to the list as it is by then.
  void showCard(forms::FormView& form, const TimeEvent& event) {
    forms::showForm<TimeEvent>(form, keyOf(event), cardTable(), event,
                               [this, id = event.eventId()](const forms::FormEdit<TimeEvent>& edit) {
                                 updateEvent(id, edit.fields);
                               });
  }

  // Every event of the id takes the card's edit; each keeps its own other fields.
  void updateEvent(const std::string& id, const FieldEdits& fields) {
    std::vector<TimeEvent> events = currentEvents(context_);
    for (TimeEvent& event : events) {
      if (event.eventId() != id) continue;
      // The edit is laid over the event's JSON form: keys named in the edit are replaced, the
      // others keep their stored values.
      Json map = event.toJson();
      for (const FieldEdit& field : fields) map[field.key] = field.value;
      event = TimeEvent::fromJson(map);
    }
    editor_.report(eventsJson(events));
  }

  // Takes out each event with this id, and its actions go with it. The other events keep their
  // order.
  void removeEvent(const std::string& id) {
    std::vector<TimeEvent> events = currentEvents(context_);
    std::erase_if(events, [&](const TimeEvent& event) { return event.eventId() == id; });
    editor_.report(eventsJson(events));
  }

  // Does nothing for a field without help, such as the event time's group address, or when the
  // form has no help callback. The callback is looked up at each touch, so a replaced one takes
  // effect at once.
  void reportHelp(const forms::FieldTouch& touch) const {
    const forms::HelpCallback& onHelp = context_.current().onHelp;
    if (onHelp && !touch.help.empty()) onHelp({label(touch.caption), label(touch.help)});
  }

  forms::FieldEditor& editor_;
  const forms::LiveFormContext& context_;
  SunEventsSection section_;
  QVBoxLayout* column_ = nullptr;
  // Set only while the section has no events, when it stands in for the cards.
  QLabel* empty_ = nullptr;
  std::vector<Card> cards_;
  // A start value that differs from an empty list. Otherwise the first showEvents of a section
  // without events would find the ids equal, skip rebuild and leave out the "No events added yet."
  // text.
  std::vector<std::string> shownIds_{"(none shown)"};
};

// ---- Add Event ------------------------------------------------------------------------------------

std::vector<std::pair<std::string, std::string>> missingEvents(const std::vector<TimeEvent>& events,
                                                               const SunEventsSection& section) {
  std::vector<std::pair<std::string, std::string>> missing;
  // Walks the catalogue, so the menu keeps its order whatever the order of the stored events. The
  // section's catalogue must not be null here.
  for (const auto& [id, name] : *section.catalogue) {
    const bool present = std::any_of(events.begin(), events.end(), [&, id = id](const TimeEvent& event) {
      return event.eventId() == id && eventKindOf(event.eventId()) == section.kind;
    });
    if (!present) missing.emplace_back(id, name);
  }
  return missing;
}

void fillAddMenu(QMenu& menu, forms::FieldEditor& editor, const forms::LiveFormContext& context,
                 const SunEventsSection& section) {
  // Removes the old entries first; the function runs at each shown signal and would otherwise add
  // the same events again.
  menu.clear();
  for (const auto& [id, name] : missingEvents(currentEvents(context), section)) {
    QAction* action = menu.addAction(label(name));
    action->setObjectName(editor.objectName() + "-" + label(id));
    QObject::connect(action, &QAction::triggered, &editor, [&context, &editor, id = id, name = name] {
      std::vector<TimeEvent> events = currentEvents(context);
      // Tested again at the click, because the list may have changed since the menu was filled,
      // and a second event with the same id must not be added.
      if (std::any_of(events.begin(), events.end(), [&](const TimeEvent& e) { return e.eventId() == id; }))
        return;
      // The new event goes to the end of the whole list, and so also becomes the last card of its
      // section.
      events.push_back(TimeEvent::named(name, id));
      editor.report(eventsJson(events));
    });
  }
}

QWidget* buildAddEvent(forms::FieldEditor& editor, const forms::LiveFormContext& context,
                       const SunEventsSection& section) {
  QPushButton* button = plainButton("Add Event");
  button->setParent(editor.host());
  button->setObjectName(editor.objectName());
  button->setToolTip("Add Event");
  button->setAutoDefault(false);
  auto* menu = new QMenu(button);
  menu->setObjectName(editor.objectName() + "-menu");
  button->setMenu(menu);
  // Filled once now and again at each shown signal, so an added event leaves the menu and a
  // deleted one returns to it. The lambda has its own copy of the section, and its connection ends
  // with the menu.
  auto refill = [menu, &editor, &context, section] { fillAddMenu(*menu, editor, context, section); };
  refill();
  QObject::connect(&context, &forms::LiveFormContext::shown, menu, refill);
  return button;
}

}  // namespace

// The section and the opener move into the control's factory function, while the context is
// captured by reference and must outlive the control.
forms::Control editActionsControl(const forms::LiveFormContext& context, SunEventsSection section,
                                  SunActionsEditorOpener openEditor) {
  return forms::customControl(
      [&context, section = std::move(section), openEditor = std::move(openEditor)](
          forms::FieldEditor& editor) { return buildEditActions(editor, context, section, openEditor); },
      {}, false);
}

forms::Control eventCardsControl(const forms::LiveFormContext& context, SunEventsSection section) {
  return forms::customControl(
      [&context, section = std::move(section)](forms::FieldEditor& editor) -> QWidget* {
        // The section is copied, not moved, so the factory function keeps its own and can build
        // the widget again.
        return new EventCards(editor, context, section);
      },
      {}, false);
}

forms::Control addEventControl(const forms::LiveFormContext& context, SunEventsSection section) {
  return forms::customControl(
      [&context, section = std::move(section)](forms::FieldEditor& editor) {
        return buildAddEvent(editor, context, section);
      },
      {}, false);
}

}  // namespace orbisane::views::suntimes
