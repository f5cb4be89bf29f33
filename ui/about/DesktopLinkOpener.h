// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the About box's links through the desktop's default handlers (Qt's desktop services).
#pragma once

#include "ui/about/LinkOpener.h"

namespace ui {

// Error numbers for requests refused before the desktop is asked (the errno meanings).
inline constexpr int kLinkInvalidErrorNumber = 22;  // EINVAL: the link does not parse
inline constexpr int kLinkRefusedErrorNumber = 1;   // EPERM: not a web page or a mail address

// Hands web pages (http, https) and mail links (mailto) to the desktop and answers
// kOpenHandedOverCode, or kOpenNoHandlerCode when the desktop could not open it. Any other kind
// of link is refused with an error and never reaches the desktop, since a default handler may
// run local files. Qt's desktop services have no way to pass an owner window or a window state,
// so those parts of the request are not used here.
LinkOpenResult OpenLinkOnDesktop(const LinkOpenRequest& request);

}  // namespace ui
