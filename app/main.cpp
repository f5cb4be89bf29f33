// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one application, one game window.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "sound/ClipPlayer.h"
#include "ui/GameWindow.h"
#include "ui/settings/GameInProgressFile.h"
#include "ui/settings/SettingsStore.h"

int main(int argc, char* argv[]) {
  const app::CommandLine command = app::ReadCommandLine(argc, argv);
  if (!command.play) {
    std::fputs(command.standardOutput.c_str(), stdout);
    std::fputs(command.standardError.c_str(), stderr);
    return command.exitCode;
  }
  // Qt sees the program's name only, so none of its own options (-stylesheet, -reverse, ...)
  // can be given; its environment variables still work. Both outlive the application.
  char name[] = "tavolen";
  int qtArgc = 1;
  char* qtArgv[] = {name, nullptr};
  QApplication app(qtArgc, qtArgv);
  QApplication::setApplicationName(QStringLiteral("Tavolen"));
  // The player lives inside the window, so it goes before the application object does.
  ui::GameWindow window(std::make_unique<sound::ClipPlayer>());
  // The remembered settings, if "Remember Settings" was left on, before the window shows.
  window.UseSettingsStore(std::make_unique<settings::SettingsStore>(QStringLiteral("Tavolen"),
                                                                    QStringLiteral("tavolen")));
  QApplication::setWindowIcon(window.windowIcon());
  window.show();
  return QApplication::exec();
}
