// The window's menu tree: every item with its caption and its name, and nothing behind it.
#include "ui/GameMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

QAction* AddItem(QMenu& menu, const char* name, const QString& caption, bool checkable = false) {
  QAction* action = menu.addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(checkable);
  return action;
}

void AddSeparator(QMenu& menu, const char* name) {
  menu.addSeparator()->setObjectName(QString::fromLatin1(name));
}

QMenu* AddMenu(QWidget& parent, const char* name, const QString& caption) {
  auto* menu = new QMenu(caption, &parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

GameMenus BuildGameMenus(QMenuBar& bar) {
  GameMenus m;

  m.menuGame = AddMenu(bar, "menuGame", QStringLiteral("&Game"));
  bar.addMenu(m.menuGame);
  m.menubarNewGame = AddItem(*m.menuGame, "menubarNewGame", QStringLiteral("&New Game"));
  AddSeparator(*m.menuGame, "menusepG1");
  m.menubarModern = AddItem(*m.menuGame, "menubarModern", QStringLiteral("&Modern Opening"), true);
  m.menubarRandom = AddItem(*m.menuGame, "menubarRandom", QStringLiteral("&Random Opening"), true);
  AddSeparator(*m.menuGame, "menusepG2");
  m.menubar8x8 = AddItem(*m.menuGame, "menubar8x8", QStringLiteral("&8 x 8 Board"), true);
  m.menubar10x10 = AddItem(*m.menuGame, "menubar10x10", QStringLiteral("&10 x 10 Board"), true);
  m.menubar16x16 = AddItem(*m.menuGame, "menubar16x16", QStringLiteral("1&6 x 16 Board"), true);
  m.menubar20x20 = AddItem(*m.menuGame, "menubar20x20", QStringLiteral("&20 x 20 Board"), true);
  AddSeparator(*m.menuGame, "menusepG3");
  m.menubarQuit = AddItem(*m.menuGame, "menubarQuit", QStringLiteral("&Quit"));

  m.menuOptions = AddMenu(bar, "menuOptions", QStringLiteral("&Options"));
  bar.addMenu(m.menuOptions);
  m.menubarHuman = AddItem(*m.menuOptions, "menubarHuman", QStringLiteral("Player1 1st"), true);
  m.menubarComputer =
      AddItem(*m.menuOptions, "menubarComputer", QStringLiteral("Player2 1st"), true);
  AddSeparator(*m.menuOptions, "mnu001");
  m.mnuPlayerHuman =
      AddItem(*m.menuOptions, "mnuPlayerHuman", QStringLiteral("Player 2 = Human"), true);
  AddSeparator(*m.menuOptions, "mnu0002");
  m.mnuCor = AddItem(*m.menuOptions, "mnuCor", QStringLiteral("Black for Player 1"), true);
  m.menuSkill = AddMenu(*m.menuOptions, "menuSkill", QStringLiteral("Skill"));
  m.menuOptions->addMenu(m.menuSkill);
  const std::array<QString, 5> skills{
      QStringLiteral("&Expert Computer"), QStringLiteral("&Good Computer"),
      QStringLiteral("&Fair Computer"), QStringLiteral("&Poor Computer"),
      QStringLiteral("&Idiot Computer")};
  for (size_t i = 0; i < skills.size(); ++i) {
    const QByteArray name = "menubarSkill" + QByteArray::number(static_cast<int>(i));
    m.menubarSkill[i] = AddItem(*m.menuSkill, name.constData(), skills[i], true);
  }

  m.mnuAbout = bar.addAction(QStringLiteral("&About"));
  m.mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  m.mnuPass = bar.addAction(QStringLiteral("< Pass >"));
  m.mnuPass->setObjectName(QStringLiteral("mnuPass"));
  return m;
}

}  // namespace ui
