#pragma once

#include <vector>

#include <QString>

#include "orbisane_app_export.h"

class QBoxLayout;
class QStackedWidget;
class QTabBar;
class QWidget;

// Tabs at the left over the pages they show, as the dialogs with tabs have them (IR, Lutron, BACnet).
namespace orbisane::views {

struct TabPage {
  QString title;
  QWidget* page = nullptr;
};

struct TabbedPages {
  QTabBar* tabs = nullptr;
  QStackedWidget* pages = nullptr;
};

// Adds to `column` the tab bar (named `name`, one tab a page, as wide as its tabs) and under it the
// pages, which take the height left and follow the tabs.
ORBISANE_APP_EXPORT TabbedPages addTabbedPages(QBoxLayout* column, const QString& name,
                                               const std::vector<TabPage>& pages);

}  // namespace orbisane::views
