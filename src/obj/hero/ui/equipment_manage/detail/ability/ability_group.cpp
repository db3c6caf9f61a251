/*
 * Lays out ability texts as stacked lines and can reveal them one by one. The set_info methods
 * replace the lines, hidden_for_ani moves their texts into kept_, and show_ani starts step, which
 * puts one text back and schedules itself again. The calls must come in that order, because kept_
 * matches lines_ by index and is not refilled when the lines change.
 */
#include "obj/hero/ui/equipment_manage/detail/ability/ability_group.h"

#include "common_lib/font/font_finder.h"
#include "logic/ability/ability_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::hero::ui::equipment_manage::detail::ability {

using kit = ::vesk::ui::util::gpu::util;

namespace {
// A line's box is tall enough for three wrapped rows; its height counts as its text.
constexpr double LINE_BOX_HEIGHT = 80;

// The cast is there because the measuring calls are made on a non-const field. When the measured
// height is 0, a font size of 16 counts as a line of 20.
double line_height(const platform::text_field& in_line) {
  auto& line = const_cast<platform::text_field&>(in_line);
  const double h = line.text_bounds().height;
  return h > 0 ? h : line.font_size() * 1.25;
}
}  // namespace

std::shared_ptr<ability_group> ability_group::create(double in_text_size) {
  auto group = platform::make_node<ability_group>();
  group->text_size_ = in_text_size;
  return group;
}

void ability_group::clear_lines() {
  for (auto& line : lines_) line = kit::clear_text(line);
  lines_.clear();
}

void ability_group::add_line(const std::string& in_text) {
  // The position comes from the last stored line, so it must be read before the new line is
  // pushed.
  const double y = new_text_pos_y();
  auto line = kit::init_text(this, 0, y, LINE_WIDTH, LINE_BOX_HEIGHT, text_size_, LINE_COLOR,
                             common_lib::font::font_finder::getInstance().normal_font(), "left", "top");
  kit::set_text(line.get(), in_text);
  lines_.push_back(std::move(line));
}

bool ability_group::set_info(const std::optional<ability_vec>* in_abilities,
                             const std::optional<std::string>& in_sub_line) {
  // A null pointer leaves the old lines standing, whereas an empty optional clears them and can
  // still show the sub line.
  if (!in_abilities) return false;
  clear_lines();
  auto& abilities = vesk::logic::ability::ability_manager::getInstance();
  if (*in_abilities)
    for (const auto& a : **in_abilities) add_line(abilities.str_ability_using_data(&a, -1));
  if (in_sub_line) add_line(*in_sub_line);
  return true;
}

bool ability_group::set_info_ring_pet(const std::optional<ability_vec>* in_abilities, int32_t in_skill_index) {
  if (!in_abilities) return false;
  clear_lines();
  auto& abilities = vesk::logic::ability::ability_manager::getInstance();
  if (*in_abilities)
    for (const auto& a : **in_abilities) add_line(abilities.str_ability_using_data(&a, in_skill_index));
  return true;
}

bool ability_group::hidden_for_ani() {
  if (lines_.empty()) return false;
  kept_.clear();
  for (const auto& line : lines_) {
    kept_.push_back(line->text());
    kit::set_text(line.get(), "");
  }
  return true;
}

bool ability_group::show_ani() {
  if (!timer_) return false;
  timer_->clear_timeout();
  next_ = 0;
  step();
  return true;
}

void ability_group::step() {
  if (is_disposed()) return;
  // With three lines, texts return at 0, 300 and 600 ms and the event follows at 900 ms. Without
  // lines the event fires at once, inside show_ani.
  if (next_ < 0 || next_ >= static_cast<int>(lines_.size())) {
    dispatch_event_with(EVENT_SHOW_ANI_COMPLETE);
    return;
  }
  const auto i = static_cast<std::size_t>(next_);
  if (lines_[i]->visible()) kit::set_text(lines_[i].get(), i < kept_.size() ? kept_[i] : std::string());
  ++next_;
  // The timer holds only a weak reference, so a pending step does not keep the group alive.
  std::weak_ptr<ability_group> weak = std::static_pointer_cast<ability_group>(shared_from_this());
  timer_->set_timeout(platform::weak_call(weak, [](ability_group& in_self) { in_self.step(); }), STEP_MS);
}

double ability_group::new_text_pos_y() const {
  if (lines_.empty()) return 0;
  const auto& last = *lines_.back();
  return last.y() + line_height(last);
}

void ability_group::dispose() {
  if (is_disposed()) return;
  // The timeout is cancelled before the lines go, and the null timer makes a later show_ani return
  // false.
  if (timer_) timer_->clear_timeout();
  timer_.reset();
  clear_lines();
  kept_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::obj::hero::ui::equipment_manage::detail::ability
