// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the offscreen platform's expected complaints out of long runs' output.
#include "OffscreenNoise.h"

#include <QString>
#include <QtGlobal>

namespace window_driving {

namespace {

QtMessageHandler previous = nullptr;

bool Expected(const QString& message) {
  return message.startsWith(QLatin1String("This plugin does not support")) ||
         (message.startsWith(QLatin1String("Mouse event at ")) &&
          message.contains(QLatin1String("occurs outside target window")));
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && Expected(message)) return;
  previous(type, context, message);
}

}  // namespace

void HideOffscreenNoise() {
  previous = qInstallMessageHandler(Filter);
}

}  // namespace window_driving
