// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the About box's links through the desktop's default handlers (Qt's desktop services).
#include "ui/about/DesktopLinkOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace ui {

namespace {

// QUrl keeps schemes in lower case, so exact comparison also accepts a link written as HTTPS; a
// relative link has an empty scheme and fails.
bool IsWebOrMailScheme(const QString& scheme) {
  return scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
         scheme == QLatin1String("mailto");
}

}  // namespace

LinkOpenResult OpenLinkOnDesktop(const LinkOpenRequest& request) {
  if (!request.target.isValid() || request.target.isEmpty()) {
    // An empty QUrl has no parse error to report, so it needs words of its own.
    const QString why = request.target.isEmpty()
                            ? QCoreApplication::translate("ui::AboutBox", "The link is empty")
                            : request.target.errorString();
    // The 0 is only a filler: AboutBox::OpenLink looks at the error first and shows "<why> (22)".
    return {0, LinkOpenError{why, kLinkInvalidErrorNumber}};
  }
  if (!IsWebOrMailScheme(request.target.scheme())) {
    return {0, LinkOpenError{QCoreApplication::translate(
                                 "ui::AboutBox", "Only web pages and mail addresses can be opened"),
                             kLinkRefusedErrorNumber}};
  }
  const bool opened = QDesktopServices::openUrl(request.target);
  // True gives 33, just above the last failure code, 32; false gives 31, which OpenLink reports as
  // a failure.
  return {opened ? kOpenHandedOverCode : kOpenNoHandlerCode, std::nullopt};
}

}  // namespace ui
