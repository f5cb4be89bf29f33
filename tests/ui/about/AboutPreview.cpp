// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the About box on its own, so a screenshot of it can be taken without the game.
#include <QApplication>

#include "ui/about/AboutBox.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::ShowAboutBox(nullptr);
  return 0;
}
