// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the no-server tests with the sound client pointed at a socket that does not exist.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "MessageCounter.h"

int main(int argc, char** argv) {
  // An explicit server address also keeps the client library from starting a server of
  // its own, which it would otherwise try for a normal user.
  QTemporaryDir empty;
  if (!empty.isValid()) return 1;
  const QByteArray missingSocket = "unix:" + QDir(empty.path()).filePath("no-server").toLocal8Bit();
  setenv("PULSE_SERVER", missingSocket.constData(), 1);
  soundtest::StartCountingMessages();

  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
