// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt message handler that only counts.
#include "MessageCounter.h"

#include <QtGlobal>
#include <atomic>

namespace soundtest {

namespace {

std::atomic<int> messages{0};

void CountMessage(QtMsgType, const QMessageLogContext&, const QString&) {
  ++messages;
}

}  // namespace

void StartCountingMessages() {
  qInstallMessageHandler(CountMessage);
}

int MessagesSoFar() {
  return messages;
}

}  // namespace soundtest
