// SPDX-License-Identifier: GPL-3.0-or-later
// Plays cues through the real player: tavolen_play_cues NAME|+MILLISECONDS...
// Each NAME is played at once and each +MILLISECONDS waits that long with the event loop
// running, e.g. "tavolen_play_cues VIT01 +600 move +1500". Used by the playback test, and
// handy for hearing the clips.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <string>

#include "sound/ClipPlayer.h"

namespace {

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s NAME|+MILLISECONDS...\n", argv[0]);
    return 2;
  }
  sound::ClipPlayer player;
  for (int i = 1; i < argc; ++i) {
    const std::string token = argv[i];
    if (token.size() > 1 && token[0] == '+') {
      bool ok = false;
      const int milliseconds = QString::fromStdString(token.substr(1)).toInt(&ok);
      if (!ok || milliseconds < 0) {
        std::fprintf(stderr, "%s: bad wait %s\n", argv[0], token.c_str());
        return 2;
      }
      Wait(milliseconds);
    } else {
      player.Play(token);
    }
  }
  return 0;
}
