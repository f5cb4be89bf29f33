// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the menu ids, for messages.
#include "MenuItems.h"

namespace engine {

const char* MenuIdName(MenuId id) {
  // One a line, so that an item added is a line added (clang-format would pack them).
  // clang-format off
  static constexpr std::array<const char*, MenuIdCount> Names{
      "GameMenu",
      "NewGame",
      "UndoMove",
      "RedoMove",
      "Hint",
      "SaveGame",
      "OpenGame",
      "ReviewGame",
      "Statistics",
      "ModernOpening",
      "RandomOpening",
      "Board8x8",
      "Board10x10",
      "Board16x16",
      "Board20x20",
      "Quit",
      "OptionsMenu",
      "Player1First",
      "Player2First",
      "TwoPerson",
      "BlackForPlayer1",
      "SkillMenu",
      "SkillMaster",
      "SkillExpert",
      "SkillGood",
      "SkillFair",
      "SkillPoor",
      "SkillIdiot",
      "ShowLegalMoves",
      "MarkLastMove",
      "ShowMoveValues",
      "PassAutomatically",
      "Sound",
      "AnimateMoves",
      "ShowMoveList",
      "AnnounceMoves",
      "WindowSizeMenu",
      "WindowNormal",
      "WindowLarge",
      "WindowLargest",
      "FitToWindow",
      "BoardLookMenu",
      "LookStone",
      "LookClassicGreen",
      "LookHighContrast",
      "RememberSettings",
      "About",
      "Pass",
      "HelpMenu",
      "HowToPlay",
  };
  // clang-format on
  return Names[static_cast<size_t>(id)];
}

}  // namespace engine
