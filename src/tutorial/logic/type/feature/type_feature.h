#pragma once
// The common form of the feature tutorials: the heroine says a line in the left message
// box, the mask leaves one control open, and each step goes on when the screen that owns
// the control answers a request or reports the player's use of it. A kind derives from
// this, numbers its STEP_ members in its constructor and writes its set_step from the
// helpers below. Every run sends ("tuto", NAME, "start") at its first step and
// ("tuto", NAME, "complete") however it ends.
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "tutorial/logic/type/type_abstract.h"

namespace vesk::tutorial::logic::type::feature {

class type_feature : public type_abstract {
 public:
  // The start step advances itself this long after it has shown.
  static constexpr double START_DELAY_MS = 10;

  type_feature(int in_type, ui::tutorial* in_tutorial, bool in_push_data_when_skip, std::string in_tag,
               std::string in_name);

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
  // A kind's find steps that send a request without a payload, as (step, request code).
  struct request {
    int step;
    int code;
  };
  // Sends the request listed for the step; false when the step has none.
  bool ask_listed(int in_step, std::initializer_list<request> in_requests);
  // A kind's lines, as (step, text key).
  struct line {
    int step;
    std::uint32_t key;
  };
  // Says the line listed for the step (with in_tap, the first touch goes on); false when
  // the step has none.
  bool say_listed(int in_step, std::initializer_list<line> in_lines, bool in_tap);
  // The step kinds left once the finds and talks are listed: the start step (step 0: the
  // whole screen masked, on 10 ms later), a loading step (the whole screen masked) and a
  // show step (its line, if listed, then the received rectangle pointed at).
  void plain_step(int in_step, const std::any& in_data, std::initializer_list<int> in_loading,
                  std::initializer_list<line> in_show_lines);
  // Points at the rectangle the step received; nothing when it carries none.
  void point(const std::any& in_data) { set_mask_info_using_data(in_data); }
  // Records the id as finished at once (a later end does not record it again).
  void save() { push_data(); }

 private:
  std::string tag_;
  std::string name_;
};

}  // namespace vesk::tutorial::logic::type::feature
