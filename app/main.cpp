// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one application, one game window.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/QuitOnSignals.h"
#include "sound/ClipPlayer.h"
#include "ui/GameWindow.h"
#include "ui/Language.h"
#include "ui/settings/GameInProgressFile.h"
#include "ui/settings/SettingsStore.h"
#include "ui/settings/StatisticsFile.h"
#include "ui/settings/WholeFile.h"

namespace {

// The question at start about the game kept at the last quit; Return goes on with it.
// Closed unanswered, because the program is quitting meanwhile, the game is taken up too,
// so that the quit keeps it again for the next start.
bool AskToResume(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Tavolen"),
                  QCoreApplication::translate(
                      "main", "A game was under way when Tavolen last ended. Go on with it?"),
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* resume =
      box.addButton(QCoreApplication::translate("main", "&Resume Game"), QMessageBox::AcceptRole);
  //: The same words as the Game menu's New Game.
  QPushButton* fresh =
      box.addButton(QCoreApplication::translate("main", "&New Game"), QMessageBox::RejectRole);
  box.setDefaultButton(resume);
  box.setEscapeButton(fresh);
  box.exec();
  return box.clickedButton() != fresh;
}

}  // namespace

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
  // The desktop's language, before the window words its menus and captions.
  ui::UseDesktopLanguage();
  ui::GameWindow window(std::make_unique<sound::ClipPlayer>());
  // The remembered settings, if "Remember Settings" was left on, before the window shows;
  // first, what a save killed part-way left beside the files is cleared away.
  auto store = std::make_unique<settings::SettingsStore>(QStringLiteral("Tavolen"),
                                                         QStringLiteral("tavolen"));
  store->RemoveInterruptedSaves();
  window.Remembered().UseSettingsStore(std::move(store));
  // The game under way at quit is kept in the data folder
  // (~/.local/share/Tavolen/game-in-progress.txt) while the settings are remembered.
  const settings::GameInProgressFile kept(settings::GameInProgressFile::StandardPath());
  kept.RemoveInterruptedSaves();
  window.Kept().UseFile(kept.Path());
  // The statistics beside it (~/.local/share/Tavolen/statistics.txt), written while the
  // settings are remembered.
  const QString statistics = settings::StatisticsFile::StandardPath();
  settings::RemoveInterruptedSaves(statistics);
  window.UseStatisticsFile(statistics);

  // The window's destructor keeps both at a quit from the menu or the keys, and closing the
  // window does too; a desktop session that ends asks for them first, and a signal quits.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.KeepForNextStart(); });
  const app::QuitOnSignals quitOnSignals;

  QApplication::setWindowIcon(window.windowIcon());
  window.show();
  // Asked once the event loop runs, over the window shown.
  QTimer::singleShot(
      0, &window, [&window] { window.Kept().Resume([&window] { return AskToResume(&window); }); });
  return QApplication::exec();
}
