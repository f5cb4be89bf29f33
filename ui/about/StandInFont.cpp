// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a font by its design name, with installed faces of the same kind standing in for it.
#include "ui/about/StandInFont.h"

#include <QStringList>

namespace ui {

namespace {

QStringList StandInsFor(const QString& family) {
  if (family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif")) {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  }
  if (family == QLatin1String("Tahoma")) {
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Liberation Sans")};
  }
  if (family == QLatin1String("Verdana")) {
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
  }
  return {};
}

}  // namespace

QFont StandInFont(const QString& family, double pointSize, bool bold) {
  QFont font;
  font.setFamilies(QStringList{family} + StandInsFor(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

}  // namespace ui
