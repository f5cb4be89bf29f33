// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program as its Quit command does when the session or a terminal asks it to end.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace app {

// While alive, SIGTERM (a desktop session ending, a kill), SIGHUP (its terminal closed) and
// SIGINT (Ctrl+C) make the program quit through the event loop, as Game -> Quit does, so
// that what the next start takes up is kept on the way out. The handler only writes a byte
// to a socket the event loop watches; a second signal of the same kind ends the program
// at once, as without this.
class QuitOnSignals final : public QObject {
 public:
  QuitOnSignals();
  ~QuitOnSignals() override;
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace app
