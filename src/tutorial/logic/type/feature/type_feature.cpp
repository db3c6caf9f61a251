/*
 * Turns the calls in a kind's constructor into a list of closures and plays them by number. The
 * helpers from step to talk only append to the list; set_step later runs the one entry asked for
 * and hands it the datum that came with the step. Nothing here loops through the script: the next
 * step comes from a timer, a touch or a screen that reports back.
 */
#include "tutorial/logic/type/feature/type_feature.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "conf.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/log/log_enum.h"
#include "obj/hero/logic/hero_manager.h"
#include "platform/core/trace.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::feature {

namespace {
constexpr int SIDE_LEFT = 0;
}  // namespace

type_feature::type_feature(int in_type, ui::tutorial* in_tutorial, bool in_push_data_when_skip, std::string in_tag,
                           std::string in_name)
    : type_abstract(in_type, in_tutorial, true, in_push_data_when_skip),
      tag_(std::move(in_tag)),
      name_(std::move(in_name)) {}

bool type_feature::end(bool in_is_skip) {
  type_abstract::end(in_is_skip);
  track("complete");
  return true;
}

bool type_feature::check_step(int in_step) const {
  // step_end_ is one past the last step: with 5 steps listed, 0 to 4 pass and 5 is refused.
  if (in_step >= 0 && in_step < step_end_) return true;
  if (conf::is_debug()) throw std::logic_error("tuto error");
  return false;
}

void type_feature::track(const std::string& in_label) const {
  auto& log = vesk::logic::log::log::getInstance();
  if (conf::is_debug()) log.print_trace(tag_, in_label);
  log.track_event(vesk::logic::log::log_enum::CATEGORY_TUTO, name_, in_label);
}

// Leaves the screen masked and does not advance; the calling step must add a next_step or a line
// with a tap.
void type_feature::start_step() {
  track("start");
  block();
}

void type_feature::say(std::uint32_t in_key, bool in_tap) {
  const auto& hero = obj::hero::logic::hero_manager::getInstance();
  set_msg(vesk::logic::lang::lang_manager::getInstance().get_text(in_key), in_tap, SIDE_LEFT, hero.get_name(),
          hero.get_pic_big(), true);
}

void type_feature::ask(int in_code) { ask(in_code, nlohmann::json()); }

// A request that no screen on show listens for leaves the step waiting with no box and no
// pointer until the idle skip ends the lesson; the log names it, so that a lesson a player
// never saw can be traced to the screen that should have answered.
void type_feature::ask(int in_code, const nlohmann::json& in_payload) {
  auto& mgr = tutorial_manager::getInstance();
  if (mgr.dispatch_state_change_event(in_code, in_payload)) return;
  platform::trace_warning("tutorial", "tutorial " + std::to_string(type()) + " step " +
                                          std::to_string(mgr.current_step()) + ": no screen listens for request " +
                                          std::to_string(in_code));
}

bool type_feature::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  // Negative steps were turned away above; the cast would make a huge index of them.
  steps_[static_cast<std::size_t>(in_step)](in_data);
  return true;
}

// The script's closures capture this, so they belong to this one object at its address. step_end_
// is updated with each append to keep check_step in line with the list.
void type_feature::step(play_fn in_play) {
  steps_.push_back(std::move(in_play));
  step_end_ = static_cast<int>(steps_.size());
}

void type_feature::opening() {
  step([this](const std::any&) {
    start_step();
    next_step(START_DELAY_MS);
  });
}

void type_feature::find(int in_code) {
  step([this, in_code](const std::any&) { ask(in_code); });
}

void type_feature::find(int in_code, int in_payload) {
  step([this, in_code, in_payload](const std::any&) { ask(in_code, nlohmann::json(in_payload)); });
}

void type_feature::show(std::uint32_t in_line) {
  // The datum is whatever came with this step, so a show may also follow a loading, if the screen
  // that ends the loading supplies the rectangle.
  step([this, in_line](const std::any& in_data) {
    if (in_line != 0) say(in_line, false);
    point(in_data);
  });
}

void type_feature::guide(int in_code, std::uint32_t in_line) {
  find(in_code);
  show(in_line);
}

void type_feature::loading() {
  // Nothing here ends the wait; a screen has to move the lesson on.
  step([this](const std::any&) { block(); });
}

void type_feature::talk(std::uint32_t in_key) {
  step([this, in_key](const std::any&) { say(in_key, true); });
}

}  // namespace vesk::tutorial::logic::type::feature
