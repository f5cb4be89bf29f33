// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and closes the About box many times in one process, the way the menu does, and
// checks that the resident memory comes back to where it was after a warm-up.
//
// Usage: about_growth_check [OPENS] [WARM_UP]   (defaults 2000 and 50); exits 1 on growth
// past 1 MB. Prints the figures either way.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ui/about/AboutBox.h"

namespace {

constexpr long kAllowedGrowthKb = 1024;

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// One opening by the real path, closed from inside its own modal loop as OK would close it.
void OpenAndClose(QWidget* window) {
  QTimer::singleShot(0, window, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* box = qobject_cast<ui::AboutBox*>(modal)) box->accept();
    }
  });
  ui::ShowAboutBox(window);
  QApplication::processEvents();  // what the main loop does between two clicks on About
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform says at every opening that it cannot raise a window.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication app(argc, argv);
  const int opens = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int warmUp = argc > 2 ? std::atoi(argv[2]) : 50;
  QWidget window;
  window.resize(400, 300);
  window.show();

  for (int i = 0; i < warmUp; ++i) OpenAndClose(&window);
  const long start = ResidentKb();
  long peak = start;
  for (int i = 1; i <= opens; ++i) {
    OpenAndClose(&window);
    if (i % 500 == 0) {
      const long now = ResidentKb();
      peak = std::max(peak, now);
      std::printf("after %d opens: %ld kB resident (%+ld kB)\n", i, now, now - start);
    }
  }
  const long end = ResidentKb();
  std::printf(
      "resident memory after a warm-up of %d opens: %ld kB; after %d more: %ld kB "
      "(%+ld kB, %.2f kB an opening)\n",
      warmUp, start, opens, end, end - start,
      opens > 0 ? static_cast<double>(end - start) / opens : 0.0);
  if (end - start > kAllowedGrowthKb) {
    std::printf("FAIL: the About box keeps memory: %+ld kB, more than %ld kB\n", end - start,
                kAllowedGrowthKb);
    return 1;
  }
  return 0;
}
