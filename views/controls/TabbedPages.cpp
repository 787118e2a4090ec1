/*
 * Builds a tab bar over a page stack and ties them by index.
 */
#include "views/controls/TabbedPages.h"

#include <QBoxLayout>
#include <QStackedWidget>
#include <QTabBar>

namespace orbisane::views {

TabbedPages addTabbedPages(QBoxLayout* column, const QString& name, const std::vector<TabPage>& pages) {
  TabbedPages made{new QTabBar, new QStackedWidget};
  made.tabs->setObjectName(name);
  made.tabs->setExpanding(false);
  for (const TabPage& page : pages) {
    made.tabs->addTab(page.title);
    made.pages->addWidget(page.page);
  }
  column->addWidget(made.tabs, 0, Qt::AlignLeft);
  column->addWidget(made.pages, 1);
  // Tab and page are added in pairs, so equal indexes belong together. Both already stand at the
  // first entry when they are connected.
  QObject::connect(made.tabs, &QTabBar::currentChanged, made.pages, &QStackedWidget::setCurrentIndex);
  return made;
}

}  // namespace orbisane::views
