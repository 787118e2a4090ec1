// The window's message bar handed down to the widgets beneath its owner: the nearest scope shows the
// message, a widget outside every scope shows nothing, and a widget gone by the time the message comes
// shows nothing either.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDialog>
#include <QString>
#include <QWidget>

#include "views/controls/MessageScope.h"

namespace message_scope_test {

using orbisane::views::MessageScope;

namespace {

using Shown = std::vector<std::pair<QString, int>>;

orbisane::views::ShowMessage recordInto(Shown& shown) {
  return [&shown](const QString& text, int milliseconds) { shown.emplace_back(text, milliseconds); };
}

TEST(MessageScopeTest, TheNearestScopeAboveTheWidgetShowsTheMessage) {
  Shown window;
  Shown pane;
  QWidget editor;
  new MessageScope(&editor, recordInto(window));
  auto* properties = new QWidget(&editor);
  auto* field = new QWidget(properties);
  auto* canvas = new QWidget(&editor);
  new MessageScope(properties, recordInto(pane));
  // A dialog opened over the field sits beneath it too.
  auto* dialog = new QDialog(field);

  struct Case {
    const char* what;
    QWidget* from;
    Shown* expected;
  };
  const std::vector<Case> cases = {{"the owner itself", &editor, &window},
                                   {"a field in the inner scope", field, &pane},
                                   {"a dialog over that field", dialog, &pane},
                                   {"a sibling of the inner scope", canvas, &window}};
  for (const Case& c : cases) {
    window.clear();
    pane.clear();
    MessageScope::of(c.from)("Image imported.", 2500);
    EXPECT_EQ(*c.expected, (Shown{{"Image imported.", 2500}})) << c.what;
    EXPECT_EQ(window.size() + pane.size(), 1u) << c.what;
  }
}

TEST(MessageScopeTest, OutsideEveryScopeNothingIsShown) {
  Shown shown;
  QWidget editor;
  new MessageScope(&editor, recordInto(shown));
  QWidget elsewhere;
  MessageScope::of (&elsewhere)("Image imported.", 2500);
  EXPECT_TRUE(shown.empty());
}

TEST(MessageScopeTest, AWidgetGoneBeforeTheMessageShowsNothing) {
  Shown shown;
  QWidget editor;
  new MessageScope(&editor, recordInto(shown));
  auto field = std::make_unique<QWidget>(&editor);
  const orbisane::views::ShowMessage show = MessageScope::of(field.get());
  field.reset();
  show("Image imported.", 2500);
  EXPECT_TRUE(shown.empty());
}

}  // namespace

}  // namespace message_scope_test
