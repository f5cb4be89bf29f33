// The program: one application, one game window.
#include <QApplication>
#include <memory>

#include "sound/CuePlayer.h"
#include "ui/GameWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavolen"));
  ui::GameWindow window(std::make_unique<sound::SilentCuePlayer>());
  QApplication::setWindowIcon(window.windowIcon());
  window.show();
  return QApplication::exec();
}
