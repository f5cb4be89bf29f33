// SPDX-License-Identifier: GPL-3.0-or-later
// The real player with no sound server: every Play returns, nothing else changes, and the
// program does not fill its log with complaints.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include "MessageCounter.h"
#include "sound/ClipPlayer.h"

namespace soundtest {

namespace {

TEST(NoSoundServer, PlayingEveryCueReturnsQuietlyAndTheEventLoopGoesOn) {
  // The output says so once on stderr (not through Qt); nothing else may be said, however
  // often it is asked.
  const QByteArray server = qgetenv("PULSE_SERVER");
  ASSERT_TRUE(server.startsWith("unix:") &&
              !QFileInfo::exists(QString::fromLocal8Bit(server.mid(5))))
      << "this test needs a sound server address where nothing listens";
  const int before = MessagesSoFar();

  sound::ClipPlayer player;
  bool timerFired = false;
  QTimer::singleShot(200, [&timerFired] { timerFired = true; });
  for (int round = 0; round < 5; ++round) {
    for (const char* name : {"move", "nomove", "pass", "Vit01", "Vit02", "Vit03", "Vit04", "Vit05",
                             "Vit06", "Vit07", "Derr01", "Derr02", "Derr03", "Derr04", "Derr05",
                             "Derr06", "Derr07", "Derr08", "NoSuchCue"}) {
      player.Play(name);
    }
    QTest::qWait(50);
  }
  QTest::qWait(300);

  EXPECT_TRUE(timerFired);
  EXPECT_EQ(MessagesSoFar() - before, 0);
}

}  // namespace

}  // namespace soundtest
