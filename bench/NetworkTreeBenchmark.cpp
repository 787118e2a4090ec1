#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "services/GatewayLink.h"
#include "views/network/NetworkMonitorDialog.h"
#include "views/network/NetworkTreeList.h"

namespace {

using orbisane::NetworkNode;

// A site of 500 nodes: ten switches under the router, each with 49 devices, and one more switch.
std::vector<NetworkNode> bigTree() {
  std::vector<NetworkNode> nodes = {
      NetworkNode{}.with(&NetworkNode::id, std::string("r")).with(&NetworkNode::type, std::string("router"))};
  for (int s = 0; s < 10; ++s) {
    const std::string sw = "sw" + std::to_string(s);
    nodes.push_back(NetworkNode{}
                        .with(&NetworkNode::id, sw)
                        .with(&NetworkNode::type, std::string("switch"))
                        .with(&NetworkNode::parentId, std::optional<std::string>("r")));
    for (int d = 0; d < 49 && nodes.size() < 500; ++d) {
      nodes.push_back(NetworkNode{}
                          .with(&NetworkNode::id, sw + "-d" + std::to_string(d))
                          .with(&NetworkNode::type, std::string("camera"))
                          .with(&NetworkNode::ip, "10.0." + std::to_string(s) + "." + std::to_string(d + 1))
                          .with(&NetworkNode::parentId, std::optional<std::string>(sw)));
    }
  }
  return nodes;
}

// One keystroke in the selected node's name: the node list is handed on, the rows are laid out and
// drawn again and the editor brought up to date.
void BM_NetworkTreeRowsAfterAnEdit(benchmark::State& state) {
  // The Discover tab's fetch goes to a port of this machine where nothing listens.
  const orbisane::GatewayLink nowhere(QStringLiteral("127.0.0.1:1"), {});
  orbisane::views::network::NetworkMonitorDialog dialog(bigTree(), nowhere, [](const auto&) {});
  dialog.show();
  QApplication::processEvents();
  auto* name = dialog.findChild<QLineEdit*>("network-monitor-dialog-name");
  auto* list = dialog.findChild<orbisane::views::network::NetworkTreeList*>("network-monitor-dialog-tree");
  if (name == nullptr || list == nullptr) {
    state.SkipWithError("the dialog has no name field or no list");
    return;
  }
  int round = 0;
  for (auto _ : state) {
    name->setText({});
    name->insert(QString::number(++round));
    list->repaint();
  }
  if (dialog.nodes().size() != 500 || dialog.nodes().front().name() != std::to_string(round)) {
    state.SkipWithError("the edit did not reach the node list");
  }
}
BENCHMARK(BM_NetworkTreeRowsAfterAnEdit)->Unit(benchmark::kMillisecond);

// A drag of the router (everything lies below it) across every row: the drop test of each row.
void BM_NetworkTreeDragAcrossEveryRow(benchmark::State& state) {
  orbisane::views::network::NetworkTreeList list;
  list.setNodes(bigTree(), std::nullopt);
  list.resize(400, list.sizeHint().height());
  const QPoint start = list.rowRect("r").center();
  for (auto _ : state) {
    QMouseEvent press(QEvent::MouseButtonPress, start, list.mapToGlobal(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
    int accepted = 0;
    for (int y = start.y() + 20; y < list.height();
         y += orbisane::views::network::NetworkTreeList::kRowHeight) {
      QMouseEvent move(QEvent::MouseMove, QPoint(100, y), list.mapToGlobal(QPoint(100, y)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&list, &move);
      accepted += list.acceptsDropAt(QPoint(100, y)) ? 1 : 0;
    }
    QMouseEvent release(QEvent::MouseButtonRelease, start, list.mapToGlobal(start), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &release);
    benchmark::DoNotOptimize(accepted);
  }
}
BENCHMARK(BM_NetworkTreeDragAcrossEveryRow)->Unit(benchmark::kMillisecond);

}  // namespace
