// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a font by its design name, with installed faces of the same kind standing in for it.
#pragma once

#include <QFont>
#include <QString>

namespace ui {

// A font whose first family is `family`, followed by the installed faces nearest to it
// (Liberation Sans for Arial and MS Sans Serif, DejaVu Sans Condensed for Tahoma, DejaVu Sans
// for Verdana), so the size and weight hold on machines without the named face. The choice is
// made per font rather than through QFont::insertSubstitution so that nothing global changes.
QFont StandInFont(const QString& family, double pointSize, bool bold);

}  // namespace ui
