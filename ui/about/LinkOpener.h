// SPDX-License-Identifier: GPL-3.0-or-later
// The request the About box makes to open one of its links, and the answer it expects back.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

namespace ui {

// What the About box asks for when a link is clicked: open `target` with its default handler
// (the desktop's "Open" action, no parameters, no working directory), on behalf of `owner`,
// showing the result maximized where the platform lets the caller choose.
struct LinkOpenRequest {
  QUrl target;
  QWidget* owner = nullptr;
  bool showMaximized = true;
};

// A run-time error raised while asking the desktop, reported as "<description> (<number>)".
struct LinkOpenError {
  QString description;
  int number = 0;
};

// The desktop's answer. `code` follows the shell convention: 32 or less is one of its failure
// codes, anything above means the link was handed over. When `error` is set, asking failed
// before any code was produced and `code` means nothing.
struct LinkOpenResult {
  int code = 0;
  std::optional<LinkOpenError> error;
};

inline constexpr int kLastOpenFailureCode = 32;
// The failure code for "no handler is associated with this kind of link".
inline constexpr int kOpenNoHandlerCode = 31;
// The smallest code that means success.
inline constexpr int kOpenHandedOverCode = kLastOpenFailureCode + 1;

constexpr bool IsOpenFailureCode(int code) {
  return code <= kLastOpenFailureCode;
}

// Performs the request. Injected into the About box so tests can answer without a desktop.
using LinkOpener = std::function<LinkOpenResult(const LinkOpenRequest&)>;

}  // namespace ui
