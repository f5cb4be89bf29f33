// SPDX-License-Identifier: GPL-3.0-or-later
// A GameView that records every call as a line of text, so a test can read what the player saw.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "presenter/GameView.h"
#include "presenter/Presenter.h"

namespace enginetest {

// Each call becomes one entry: "feedback:<text>" (the line break shown as "|"), "beep",
// "draw:<colour>@<row>,<col>", "board", "status:<lines joined by |>", "score:Player <n>=<caption>",
// "menus", "timer:on"/"timer:off", "cue:<name>", "result:<text>/<title>".
class RecordingView final : public engine::GameView {
 public:
  // The status entry needs the presenter's text; attach it once the presenter exists.
  void Attach(const engine::Presenter* presenter) { presenter_ = presenter; }

  void ShowFeedback(const std::string& text) override { Add("feedback:" + Flatten(text)); }
  void Beep() override { Add("beep"); }
  void DrawDisc(char colour, int16_t row, int16_t col) override {
    Add("draw:" + std::string(1, colour) + "@" + std::to_string(row) + "," + std::to_string(col));
  }
  void RepaintBoard() override { Add("board"); }
  void RepaintStatus() override {
    std::string lines;
    for (const std::string& line : presenter_->StatusLines())
      lines += (lines.empty() ? "" : "|") + line;
    Add("status:" + lines);
  }
  void ShowScore(engine::Player p, const std::string& caption) override {
    Add("score:" + engine::ToString(p) + "=" + caption);
  }
  void RefreshMenus() override { Add("menus"); }
  void SetTimerEnabled(bool enabled) override { Add(enabled ? "timer:on" : "timer:off"); }
  void PlayCue(const std::string& name) override { Add("cue:" + name); }
  void ShowResult(const std::string& text, const std::string& title) override {
    Add("result:" + text + "/" + title);
    if (onResult) onResult();
  }

  // Entries since the last Clear(), optionally only those starting with one of `prefixes`.
  std::vector<std::string> Calls(const std::vector<std::string>& prefixes = {}) const {
    if (prefixes.empty()) return calls_;
    std::vector<std::string> kept;
    for (const std::string& call : calls_) {
      for (const std::string& prefix : prefixes) {
        if (call.rfind(prefix, 0) == 0) {
          kept.push_back(call);
          break;
        }
      }
    }
    return kept;
  }
  void Clear() { calls_.clear(); }

  // Runs while the result box would be open.
  std::function<void()> onResult;

 private:
  static std::string Flatten(const std::string& text) {
    std::string flat = text;
    for (char& c : flat) {
      if (c == '\n') c = '|';
    }
    return flat;
  }
  void Add(std::string call) { calls_.push_back(std::move(call)); }

  const engine::Presenter* presenter_ = nullptr;
  std::vector<std::string> calls_;
};

}  // namespace enginetest
