// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's name and version, its credits and three links.
#pragma once

#include <QDialog>
#include <array>

#include "ui/about/LinkOpener.h"

class QLabel;
class QPushButton;

namespace ui {

class LinkLabel;

// Builds the About box with the desktop's link opener, shows it modally over `parent` and
// destroys it once it is closed, so every call builds a fresh box. Touches no game state.
void ShowAboutBox(QWidget* parent);

// The same with the link opener given by the caller.
void RunAboutBox(QWidget* parent, LinkOpener opener);

// The box and its children carry stable object names for tests: aboutBox, with aboutIcon,
// aboutVersionLine, aboutLink0 to aboutLink2, aboutCredit0 to aboutCredit7, aboutOkButton,
// aboutButtonBand, aboutIconBand, aboutButtonBandShadow, aboutButtonBandHighlight and
// aboutIconBandShadow. Clicking a link hands exactly that link's own target to the opener; a
// failure is reported in a modal message box titled "Web Access".
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kLinkCount = 3;
  static constexpr int kCreditCount = 8;

  explicit AboutBox(LinkOpener opener, QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Creates every control at its place (AboutBoxControls.cpp).
  void CreateControls();
  void FillContents();
  void RestoreArrowPointer();
  void OnMouseOverBackground();
  void CloseBox();
  void OpenLink(int index);
  void UnderlineLink(int index);
  void OnMouseOverCredit(int index);
  void RemoveLinkUnderlines();

  LinkOpener opener_;
  QLabel* icon_ = nullptr;
  QLabel* versionLine_ = nullptr;
  std::array<LinkLabel*, kLinkCount> links_{};
  std::array<QLabel*, kCreditCount> credits_{};
  QPushButton* okButton_ = nullptr;
};

}  // namespace ui
