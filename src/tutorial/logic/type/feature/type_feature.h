#pragma once
// The common form of the feature tutorials: the heroine says a line in the left message
// box, the mask leaves one control open, and each step goes on when the screen that owns
// the control answers a request or reports the player's use of it. A kind derives from
// this and lists its steps in order in its constructor (the script helpers below).
// Every run sends ("tuto", NAME, "start") at its first step and ("tuto", NAME,
// "complete") however it ends.
#include <any>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "tutorial/logic/type/type_abstract.h"

namespace vesk::tutorial::logic::type::feature {

class type_feature : public type_abstract {
 public:
  // The start step advances itself this long after it has shown.
  static constexpr double START_DELAY_MS = 10;

  type_feature(int in_type, ui::tutorial* in_tutorial, bool in_push_data_when_skip, std::string in_tag,
               std::string in_name);

  // Plays the step of the script; false for a step outside it (see check_step).
  bool set_step(int in_step, const std::any& in_data) final;
  bool end(bool in_is_skip) override;
  std::string name() const override { return name_; }
  const std::string& tag() const { return tag_; }

 protected:
  // False for a step outside the script; a debug build throws "tuto error" instead.
  bool check_step(int in_step) const;
  // The trace line (TAG) and the analytics hit (NAME) of one label.
  void track(const std::string& in_label) const;
  // The start step's common part: "start" tracked, the whole screen masked.
  void start_step();
  // The whole screen masked, nothing open.
  void block() { set_mask_all_area(); }
  // The heroine says the text of the key; with in_tap the first touch on the mask
  // advances 1 ms later.
  void say(std::uint32_t in_key, bool in_tap);
  // The request to the screens on show; the one that owns the control answers.
  void ask(int in_code);
  void ask(int in_code, const nlohmann::json& in_payload);
  // Points at the rectangle the step received; nothing when it carries none.
  void point(const std::any& in_data) { set_mask_info_using_data(in_data); }
  // Records the id as finished at once (a later end does not record it again).
  void save() { push_data(); }

  // The script: a kind's constructor lists its steps in order with these, step n being
  // the n-th listed (a guide counts as two).
  using play_fn = std::function<void(const std::any&)>;
  // A step of the kind's own, handed the step's datum.
  void step(play_fn in_play);
  // The start step: "start" tracked, the whole screen masked, on 10 ms later.
  void opening();
  // A find step: the request (with its payload) to the screens on show; the one that owns
  // the control answers with its rectangle.
  void find(int in_code);
  void find(int in_code, int in_payload);
  // A show step: the line of the key (none for 0, no tap), then the received rectangle
  // pointed at; the control's use goes on.
  void show(std::uint32_t in_line = 0);
  // Two steps: the find of in_code and the show of what it found.
  void guide(int in_code, std::uint32_t in_line = 0);
  // A loading step: the whole screen masked until the screen goes on.
  void loading();
  // A talk step: the heroine's line; the first touch goes on.
  void talk(std::uint32_t in_key);

 private:
  std::string tag_;
  std::string name_;
  std::vector<play_fn> steps_;
};

}  // namespace vesk::tutorial::logic::type::feature
