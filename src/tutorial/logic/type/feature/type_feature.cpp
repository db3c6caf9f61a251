#include "tutorial/logic/type/feature/type_feature.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "conf.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/log/log_enum.h"
#include "obj/hero/logic/hero_manager.h"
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
  if (in_step >= 0 && in_step < step_end_) return true;
  if (conf::is_debug()) throw std::logic_error("tuto error");
  return false;
}

void type_feature::track(const std::string& in_label) const {
  auto& log = vesk::logic::log::log::getInstance();
  if (conf::is_debug()) log.print_trace(tag_, in_label);
  log.track_event(vesk::logic::log::log_enum::CATEGORY_TUTO, name_, in_label);
}

void type_feature::start_step() {
  track("start");
  block();
}

void type_feature::say(std::uint32_t in_key, bool in_tap) {
  const auto& hero = obj::hero::logic::hero_manager::getInstance();
  set_msg(vesk::logic::lang::lang_manager::getInstance().get_text(in_key), in_tap, SIDE_LEFT, hero.get_name(),
          hero.get_pic_big(), true);
}

void type_feature::ask(int in_code) { tutorial_manager::getInstance().dispatch_state_change_event(in_code); }

void type_feature::ask(int in_code, const nlohmann::json& in_payload) {
  tutorial_manager::getInstance().dispatch_state_change_event(in_code, in_payload);
}

bool type_feature::ask_listed(int in_step, std::initializer_list<request> in_requests) {
  for (const auto& r : in_requests) {
    if (r.step != in_step) continue;
    ask(r.code);
    return true;
  }
  return false;
}

bool type_feature::say_listed(int in_step, std::initializer_list<line> in_lines, bool in_tap) {
  for (const auto& l : in_lines) {
    if (l.step != in_step) continue;
    say(l.key, in_tap);
    return true;
  }
  return false;
}

void type_feature::plain_step(int in_step, const std::any& in_data, std::initializer_list<int> in_loading,
                              std::initializer_list<line> in_show_lines) {
  if (in_step == 0) {
    start_step();
    next_step(START_DELAY_MS);
    return;
  }
  for (int loading : in_loading) {
    if (loading != in_step) continue;
    block();
    return;
  }
  say_listed(in_step, in_show_lines, false);
  point(in_data);
}

}  // namespace vesk::tutorial::logic::type::feature
