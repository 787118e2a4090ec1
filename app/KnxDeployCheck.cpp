/*
 * Runs the KNX project check ahead of a deploy and turns its result into one answer for the
 * caller. With no issues left the answer goes out at once, before run returns. Otherwise a dialog
 * takes over, and its callbacks record skips in the shared state and pass the user's choice on.
 * Asking to see skipped findings starts another round with the same callbacks.
 */
#include "app/KnxDeployCheck.h"

#include <QPointer>
#include <QWidget>

#include "document/EditorShellPageState.h"
#include "models/KnxProjectCheck.h"
#include "views/knx/KnxCheckDialog.h"

namespace orbisane::app {

namespace {

using views::knx::KnxCheckChoice;
using views::knx::KnxCheckOutcome;
using views::knx::showKnxCheckDialog;
using State = document::EditorShellPageState;
using GoToObject = std::function<void(const std::string&)>;
using Done = std::function<void(const KnxDeployCheckAnswer&)>;

KnxCheckResult checkProject(const State& state) {
  const EngineBlockHolders& engines = state.engines;
  return KnxProjectCheck::validateKnxProject(engines.knxGroupAddresses, engines.logicStudio, state.objects,
                                             state.pages, state.panels, engines.knxCheckSkipped);
}

// Declared ahead because follow and checkAndAsk call each other.
void checkAndAsk(QPointer<QWidget> editor, State& state, GoToObject goToObject, Done done);

// Acts on the dialog's answer; the check result is the one the dialog showed.
void follow(const KnxCheckOutcome& outcome, const KnxCheckResult& result, QPointer<QWidget> editor,
            State& state, GoToObject goToObject, Done done) {
  const QString summary = QString::fromStdString(result.summary());
  switch (outcome.choice) {
    case KnxCheckChoice::fix: done({false, summary, result.passed()}); return;
    case KnxCheckChoice::goToObject:
      if (outcome.objectId && goToObject) goToObject(*outcome.objectId);
      done({false, summary, result.passed()});
      return;
    case KnxCheckChoice::deployAnyway:
      done({true, QString::fromStdString(result.summary(true)), result.passed()});
      return;
    case KnxCheckChoice::showSkipped:
      // Must come before the new check, which reads this set from the state.
      state.engines.knxCheckSkipped.clear();
      state.changed();
      state.saveNow();
      checkAndAsk(editor, state, std::move(goToObject), std::move(done));
      return;
  }
}

void checkAndAsk(QPointer<QWidget> editor, State& state, GoToObject goToObject, Done done) {
  const KnxCheckResult result = checkProject(state);
  if (result.issues.empty()) {
    done({true, QString::fromStdString(result.summary()), result.passed()});
    return;
  }
  // Skipping only inserts keys, so comparing sizes is enough: 2 before and 3 after means a save,
  // while repeating a known key leaves 2 and saves nothing.
  const std::size_t skippedBefore = state.engines.knxCheckSkipped.size();
  // A pointer, because capturing the reference by value would copy the whole state.
  State* held = &state;
  showKnxCheckDialog(
      editor, result,
      [held](const KnxIssue& issue) { held->engines.knxCheckSkipped.insert(issue.skipKey()); },
      [=](const KnxCheckOutcome& outcome) {
        // The editor is tested first, so held is not read once the widget is gone; done is then
        // not called.
        if (!editor || held->disposed) return;
        // The skips are kept whatever the user answers.
        if (held->engines.knxCheckSkipped.size() != skippedBefore) held->saveNow();
        follow(outcome, result, editor, *held, goToObject, done);
      });
}

}  // namespace

void KnxDeployCheck::run(QWidget* editor, document::EditorShellPageState& state, GoToObject goToObject,
                         Done done) {
  checkAndAsk(QPointer<QWidget>(editor), state, std::move(goToObject), std::move(done));
}

}  // namespace orbisane::app
