// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a match and its presenter with seeded random events and prints every view call and
// the whole state after every action: two builds of the game that print the same bytes for
// the same seeds behave the same. tests/differential/compare runs it against an earlier commit.
//
// Usage: tavolen_differential [--seeds FIRST LAST] [--actions N]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "match/Match.h"
#include "match/RandomSource.h"
#include "match/Skill.h"
#include "presenter/GameView.h"
#include "presenter/Presenter.h"

namespace {

// The game's own draws, fixed by the seed: SplitMix64, the same on every build.
class FixedRandom final : public engine::RandomSource {
 public:
  explicit FixedRandom(uint64_t seed) : state_(seed) {}
  void SeedFromClock() override {}
  float Draw() override {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    z ^= z >> 31U;
    return static_cast<float>(z >> 40U) * (1.0F / 16777216.0F);
  }

 private:
  uint64_t state_;
};

// Player 1's colour as the board's mark ('.' before start-up), in the settings or in an undo
// record. Earlier commits kept the mark itself (player1Disc); later ones keep the colour.
template <class Holder>
char Player1Mark(const Holder& holder) {
  if constexpr (requires { holder.player1Disc; }) {
    return holder.player1Disc;
  } else {
    return holder.player1Colour ? MarkOf(*holder.player1Colour) : '.';
  }
}

// Gives a game to load Player 1's colour as the match holds it: a mark, or the colour.
// (The match is a parameter of the template too, so that the branch a commit does not take
// is never compiled against it.)
template <class Game, class AnyMatch>
void SetPlayer1(Game& game, const AnyMatch& match) {
  if constexpr (requires { game.player1Disc; }) {
    game.player1Disc = match.Disc(engine::Player1);
  } else {
    game.player1Colour = match.ColourOf(engine::Player1);
  }
}

std::string Flat(const std::string& text) {
  std::string flat = text;
  for (char& c : flat) {
    if (c == '\n') c = '|';
  }
  return flat;
}

// Prints each call the presenter makes, one line a call.
class PrintingView final : public engine::GameView {
 public:
  void Attach(const engine::Presenter* presenter) { presenter_ = presenter; }

  void ShowFeedback(const std::string& text) override { Line("feedback " + Flat(text)); }
  void Beep() override { Line("beep"); }
  void DrawDisc(char colour, int16_t row, int16_t col) override {
    Line("draw " + std::string(1, colour) + "@" + std::to_string(row) + "," + std::to_string(col));
  }
  void RepaintBoard() override { Line("board"); }
  void RepaintStatus() override {
    std::string lines;
    for (const std::string& line : presenter_->StatusLines()) lines += "[" + Flat(line) + "]";
    Line("status " + lines);
  }
  void ShowScore(engine::Player p, const std::string& caption) override {
    Line("score " + engine::ToString(p) + "=" + caption);
  }
  void RefreshMenus() override { Line("menus"); }
  void SetTimerEnabled(bool enabled) override { Line(enabled ? "timer on" : "timer off"); }
  void PlayCue(const std::string& name) override { Line("cue " + name); }
  void ShowResult(const std::string& text, const std::string& title) override {
    Line("result " + Flat(text) + " / " + title);
  }

  static void Line(const std::string& text) { std::printf("  %s\n", text.c_str()); }

 private:
  const engine::Presenter* presenter_ = nullptr;
};

// Everything a player or a later event could tell apart, on one line each.
void PrintState(const engine::Match& match, const engine::Presenter& presenter) {
  const engine::Position& now = match.Now();
  std::string rows;
  for (const std::string& row : now.Cells().Rows()) rows += row + "/";
  std::printf("state turn=%d over=%d mover=%c passes=%d toMove=%s person=%d must=%d\n",
              match.TurnNumber(), match.Over() ? 1 : 0, now.Mover(), now.Passes(),
              engine::ToString(match.ToMove()).c_str(), match.PersonToMove() ? 1 : 0,
              match.MustPass() ? 1 : 0);
  std::printf("  board %s\n", rows.c_str());
  const engine::MatchSettings& s = match.Settings();
  std::printf("  settings size=%d modern=%d first=%s disc=%c skill=%d two=%d aids=%d%d%d%d\n",
              s.boardSize, s.modernOpening ? 1 : 0, engine::ToString(s.firstPlayer).c_str(),
              Player1Mark(s), static_cast<int>(s.skill), s.twoPerson ? 1 : 0,
              s.showLegalMoves ? 1 : 0, s.markLastMove ? 1 : 0, s.sound ? 1 : 0,
              s.passAutomatically ? 1 : 0);
  std::printf("  timer running=%d ticks=%d thinking=%d colourFree=%d last=%d,%d\n",
              match.ReplyTimerRunning() ? 1 : 0, match.ReplyTicks(),
              match.ComputerThinking() ? 1 : 0, match.ColourChangeable() ? 1 : 0,
              match.LastMove().row, match.LastMove().col);
  std::printf("  strip %s\n", Flat(presenter.FeedbackText()).c_str());
  std::string status;
  for (const std::string& line : presenter.StatusLines()) status += "[" + Flat(line) + "]";
  std::printf("  status %s\n", status.c_str());
  const engine::MenuState menus = presenter.Menus();
  std::string items;
  for (size_t i = 0; i < engine::MenuIdCount; ++i) {
    const engine::MenuItem& item = menus.Items[i];
    items += std::string(" ") + engine::MenuIdName(static_cast<engine::MenuId>(i)) + ":" +
             (item.Checked ? "x" : "-") + (item.Enabled ? "e" : "g");
  }
  std::printf("  menus%s label:%s\n", items.c_str(), menus.Player2Label.c_str());
  std::string marks;
  for (const engine::Square& square : presenter.LegalMoveMarks()) {
    marks += std::to_string(square.row) + "," + std::to_string(square.col) + " ";
  }
  const engine::Square lastMark = presenter.LastMoveMark();
  std::printf("  marks %s| last %d,%d\n", marks.c_str(), lastMark.row, lastMark.col);
  std::string history;
  for (const engine::MatchEntry& entry : match.History()) {
    history += entry.by == engine::MoveBy::Person ? "P" : "G";
    history += entry.move.pass ? std::string("pass")
                               : std::to_string(entry.move.square.row) + "," +
                                     std::to_string(entry.move.square.col);
    if (entry.context) {
      const engine::TurnContext& c = *entry.context;
      history += "{" + std::to_string(c.replyTimerRunning ? 1 : 0) +
                 std::to_string(c.over ? 1 : 0) + std::string(1, Player1Mark(c)) +
                 std::to_string(c.colourChangeable ? 1 : 0) + "}";
    }
    history += " ";
  }
  std::printf("  history undo=%zu redo=%zu turns=%zu %s\n", match.UndoDepth(), match.RedoDepth(),
              match.TurnsMade().size(), history.c_str());
}

// The game on the board as Match::LoadGame takes it, as a saved game of it holds it.
engine::Match::GameToLoad GameOf(const engine::Match& match) {
  engine::Match::GameToLoad game;
  game.start = match.StartingBoard();
  game.modernOpening = match.Settings().modernOpening;
  game.turns = match.TurnsMade();
  const char opener = game.turns.empty() ? match.Now().Mover() : game.turns.front().disc;
  game.firstPlayer = opener == match.Disc(engine::Player1) ? engine::Player1 : engine::Player2;
  SetPlayer1(game, match);
  game.twoPerson = match.Settings().twoPerson;
  game.skill = match.Settings().skill;
  return game;
}

// One seed's run: `actions` random events, each printed with what it made the view do and the
// state it left. Undo, redo and loading a game come often, the settings now and then.
void Run(uint32_t seed, int actions) {
  FixedRandom random(seed);
  engine::Match match(random);
  PrintingView view;
  engine::Presenter presenter(match, view);
  view.Attach(&presenter);
  std::mt19937 pick(seed);
  const auto chance = [&pick](int percent) { return static_cast<int>(pick() % 100) < percent; };
  std::printf("seed %u\n", seed);
  std::printf("start-up\n");
  match.StartUp();
  PrintState(match, presenter);
  // A game saved some moves ago, loaded again later: a history taken whole from the past.
  std::vector<engine::Match::GameToLoad> saved;
  for (int action = 0; action < actions; ++action) {
    const int roll = static_cast<int>(pick() % 1000);
    // A game over is mostly left for the next one; undo and the menus still come.
    if ((match.Over() && roll % 10 == 0) || (roll >= 790 && roll < 797)) {
      std::printf("new game\n");
      match.NewGame();
    } else if (roll < 380) {
      const std::vector<engine::Square> legal = match.Now().LegalSquares();
      if (!legal.empty() && !chance(10)) {
        const engine::Square square = legal[pick() % legal.size()];
        std::printf("click %d,%d\n", square.row, square.col);
        match.PlaySquare(square.row, square.col);
      } else {
        const auto size = static_cast<uint32_t>(match.BoardSize() + 2);
        const auto row = static_cast<int16_t>(pick() % size);
        const auto col = static_cast<int16_t>(pick() % size);
        std::printf("click %d,%d\n", row, col);
        match.PlaySquare(row, col);
      }
    } else if (roll < 410) {
      std::printf("pass\n");
      match.Pass();
    } else if (roll < 650) {
      const int ticks = 1 + static_cast<int>(pick() % 30);
      std::printf("ticks %d\n", ticks);
      for (int i = 0; i < ticks; ++i) match.ComputerReplyTick();
    } else if (roll < 690) {
      std::printf("status repainted\n");
      presenter.StatusPanelRepainted();
    } else if (roll < 750) {
      std::printf("undo\n");
      match.UndoMove();
    } else if (roll < 790) {
      std::printf("redo\n");
      match.RedoMove();
    } else if (roll < 820) {
      std::printf("game menu opens\n");
      presenter.LockGameMenuSettings();
    } else if (roll < 840) {
      std::printf("options menu opens\n");
      presenter.LockOptionsMenuSettings();
    } else if (roll < 850) {
      std::printf("redraw all\n");
      presenter.RedrawAll();
    } else if (roll < 870) {
      saved.push_back(GameOf(match));
      std::printf("saved %zu\n", saved.size());
    } else if (roll < 900) {
      if (saved.empty() || chance(30)) {
        std::printf("load the game on the board\n");
        std::printf("  taken %d\n", match.LoadGame(GameOf(match)) ? 1 : 0);
      } else {
        const size_t which = pick() % saved.size();
        std::printf("load saved %zu\n", which + 1);
        std::printf("  taken %d\n", match.LoadGame(saved[which]) ? 1 : 0);
      }
    } else if (roll < 905) {
      const engine::ComputerChoice hint = match.Hint();
      std::printf("hint %d %d,%d\n", hint.found ? 1 : 0, hint.row, hint.col);
    } else if (roll < 960) {
      switch (pick() % 11) {
        case 0: {
          const int16_t size = engine::SupportedSizes[pick() % engine::SupportedSizes.size()];
          std::printf("board size %d\n", size);
          match.SetBoardSize(size);
          break;
        }
        case 1: {
          const engine::Player first = chance(50) ? engine::Player1 : engine::Player2;
          std::printf("first player %s\n", engine::ToString(first).c_str());
          match.SetFirstPlayer(first);
          break;
        }
        case 2: {
          const bool modern = chance(50);
          std::printf("modern opening %d\n", modern ? 1 : 0);
          match.SetModernOpening(modern);
          break;
        }
        case 3: {
          // Master without a search of its own plays as Expert.
          const engine::Skill skill = engine::AllSkills[pick() % engine::AllSkills.size()];
          std::printf("skill %d\n", static_cast<int>(skill));
          match.SetSkill(skill);
          break;
        }
        case 4:
          std::printf("colour\n");
          match.TogglePlayer1Colour();
          break;
        case 5:
        case 6:
          std::printf("two-person mode\n");
          match.ToggleTwoPersonMode();
          break;
        case 7:
          std::printf("show legal moves\n");
          match.ToggleShowLegalMoves();
          break;
        case 8:
          std::printf("mark last move\n");
          match.ToggleMarkLastMove();
          break;
        case 9:
          std::printf("sound\n");
          match.ToggleSound();
          break;
        default:
          std::printf("pass automatically\n");
          match.TogglePassAutomatically();
          break;
      }
    } else {
      // A stretch of play with every reply awaited, so that games reach their end and passes.
      std::printf("play on\n");
      for (int turn = 0; turn < 40 && !match.Over(); ++turn) {
        for (int i = 0; i < 30 && match.ReplyTimerRunning(); ++i) match.ComputerReplyTick();
        const std::vector<engine::Square> legal = match.Now().LegalSquares();
        const engine::Square square =
            legal.empty() ? engine::Square{1, 1} : legal[pick() % legal.size()];
        match.PlaySquare(square.row, square.col);
      }
    }
    PrintState(match, presenter);
  }
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t first = 1;
  uint32_t last = 100;
  int actions = 400;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seeds") == 0 && i + 2 < argc) {
      first = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
      last = static_cast<uint32_t>(std::strtoul(argv[i + 2], nullptr, 10));
      i += 2;
    } else if (std::strcmp(argv[i], "--actions") == 0 && i + 1 < argc) {
      actions = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--seeds FIRST LAST] [--actions N]\n", argv[0]);
      return 2;
    }
  }
  for (uint32_t seed = first; seed <= last; ++seed) Run(seed, actions);
  return 0;
}
