// The program: one application, one game window.
#include <QApplication>
#include <memory>

#include "sound/ClipPlayer.h"
#include "ui/GameWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavolen"));
  // The player lives inside the window, so it goes before the application object does.
  ui::GameWindow window(std::make_unique<sound::ClipPlayer>());
  QApplication::setWindowIcon(window.windowIcon());
  window.show();
  return QApplication::exec();
}
