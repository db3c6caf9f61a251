/*
 * Shows whether a recipe can be made and what it needs. condition::set_info writes the blacksmith
 * manager's verdicts on price and stock as two lines, then hands the same recipe to its
 * condition_slot_group, which reads names and held counts from the material and ingredient
 * services into a fixed set of lines. lines_ and needs_ run in parallel by slot; a tap stores its
 * slot in tapped_ and then runs a join, and tapped_arg answers from that slot. Nothing here
 * listens for stock changes, so the counts are those of the last set_info.
 */
#include "contents/equipment/ui/equipment_manage/deck_detail/condition.h"

#include <string>

#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/material_service.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "platform/display/display_events.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage::deck_detail {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::obj::reward::logic::reward_enum;

namespace {
constexpr double LINE_H = 22;
// The verdict text is 190 wide, which leaves a gap of 10 before the need lines; these get the
// remaining 380 - 200 = 180.
constexpr double SLOT_X = 200;
// Whether the need is a boss material's (else an ingredient's).
bool is_boss_material_need(int32_t in_reward_type) {
  // An unused need (-1) also comes out as "not a boss material", so callers test for a negative
  // type as well.
  return in_reward_type == static_cast<int32_t>(reward_enum::TYPE_MATERIAL);
}
}  // namespace

std::shared_ptr<condition_slot_group> condition_slot_group::create() {
  auto out = platform::make_node<condition_slot_group>();
  // The lines are made once and stay hidden until set_info fills them; no line is created later.
  for (int i = 0; i < SLOT_COUNT; ++i) {
    auto line = kit::init_text(out.get(), 0, i * LINE_H, condition::WIDTH - SLOT_X, LINE_H, 14, COLOR_OK, texts::font(),
                               "left", "center");
    line->set_visible(false);
    line->set_touchable(true);
    // A line opens the detail of what it needs: a boss material's or an ingredient's.
    ::vesk::ui::popup::gpu::declare_join(*line, MATERIAL_JOIN);
    ::vesk::ui::popup::gpu::declare_join(*line, INGREDIENT_JOIN);
    // The listener holds the group and the line as raw pointers. That works because the group owns
    // the listener handles and drops them in dispose before it clears the lines.
    auto* at = line.get();
    const std::size_t slot = out->lines_.size();
    out->touch_listeners_.push_back(platform::listen(
        *line, platform::display_events::TOUCH, [group = out.get(), at, slot](const platform::common_event& in_event) {
          if (!kit::is_touch_end(in_event, at) || slot >= group->needs_.size()) return;
          const auto& need = group->needs_[slot];
          if (need.reward_type < 0) return;
          // Stored before the join runs, so that an argument asked for while the window opens is
          // that of this need and not of an earlier tap.
          group->tapped_ = static_cast<int>(slot);
          (void)::vesk::ui::popup::gpu::open_joined(
              *at, is_boss_material_need(need.reward_type) ? MATERIAL_JOIN : INGREDIENT_JOIN);
        }));
    out->lines_.push_back(std::move(line));
  }
  // Keeps needs_ as long as lines_, each entry starting as unused (-1), so one slot number is
  // valid in both.
  out->needs_.resize(out->lines_.size());
  return out;
}

// Searches in slot order. With a boss material in slot 0 and ingredients in slots 1 and 2, false
// gives the line of slot 1.
std::shared_ptr<platform::text_field> condition_slot_group::line_of(bool in_material) const {
  if (!visible()) return nullptr;
  for (std::size_t i = 0; i < lines_.size() && i < needs_.size(); ++i)
    if (lines_[i] && lines_[i]->visible() && needs_[i].reward_type >= 0 &&
        is_boss_material_need(needs_[i].reward_type) == in_material)
      return lines_[i];
  return nullptr;
}

std::any condition_slot_group::tapped_arg(bool in_material, unsigned in_opens) const {
  if (tapped_ < 0 || static_cast<std::size_t>(tapped_) >= needs_.size()) return {};
  const auto& need = needs_[static_cast<std::size_t>(tapped_)];
  if (need.reward_type < 0 || is_boss_material_need(need.reward_type) != in_material) return {};
  // The registry picks the window for the need. Its kind is compared with in_opens, so an argument
  // made for one window is not handed to another.
  const auto window =
      ::vesk::obj::reward::logic::reward_manager::getInstance().detail_window(need.reward_type, need.index, 1);
  return window && window->kind == in_opens ? window->arg : std::any();
}

bool condition_slot_group::set_info(const logic::deck_data::equipment_deck_data* in_recipe) {
  if (!in_recipe) return false;
  // The old slot number would otherwise point at a need of the new recipe that nobody tapped.
  tapped_ = -1;
  for (const auto& line : lines_) line->set_visible(false);
  std::size_t next = 0;
  // Clears every slot first: when a recipe with two needs follows one with four, slots 2 and 3 go
  // back to -1 and their lines stay hidden.
  for (auto& need : needs_) need = {};
  // Fills the next free slot. The counter is captured by reference, so the ingredient loop carries
  // on where the boss material loop stopped.
  const auto put = [this, &next](int32_t in_reward_type, int32_t in_index, const std::string& in_name, int32_t in_held,
                                 int32_t in_need) {
    // Needs beyond the last line are not shown: three boss materials and two ingredients fill the
    // four slots with all but the second ingredient.
    if (next >= lines_.size()) return;
    needs_[next] = {in_reward_type, in_index};
    const auto& line = lines_[next++];
    kit::set_text(line.get(), in_name + " " + std::to_string(in_held) + "/" + std::to_string(in_need));
    // Holding exactly the needed count is enough: 5/5 takes COLOR_OK, 4/5 takes COLOR_SHORT.
    line->set_color(in_held >= in_need ? COLOR_OK : COLOR_SHORT);
    line->set_visible(true);
  };
  auto& materials = ::vesk::logic::services::materials();
  for (const auto& need : in_recipe->boss_material_vec())
    put(static_cast<int32_t>(reward_enum::TYPE_MATERIAL), static_cast<int32_t>(need.type),
        materials.get_name(static_cast<int32_t>(need.type)), materials.get_count(static_cast<int32_t>(need.type)),
        static_cast<int32_t>(need.count));
  auto& ingredients = ::vesk::logic::services::ingredients();
  for (const auto& need : in_recipe->ingredient_vec())
    put(static_cast<int32_t>(reward_enum::TYPE_INGREDIENT), static_cast<int32_t>(need.type),
        ingredients.get_name(static_cast<int32_t>(need.type)), ingredients.get_count(static_cast<int32_t>(need.type)),
        static_cast<int32_t>(need.count));
  return true;
}

void condition_slot_group::dispose() {
  if (is_disposed()) return;
  // The listeners go first, since their callbacks use the lines and the group through raw
  // pointers.
  touch_listeners_.clear();
  for (auto& line : lines_) line = kit::clear_text(line);
  lines_.clear();
  display_object_container::dispose();
}

std::shared_ptr<condition> condition::create() {
  auto out = platform::make_node<condition>();
  out->txt_ = kit::init_text(out.get(), 0, 0, SLOT_X - 10, HEIGHT, 15, 0xFFFFFF, texts::font(), "left", "top");
  out->slots_ = condition_slot_group::create();
  out->slots_->set_x(static_cast<float>(SLOT_X));
  out->add_child(out->slots_);
  return out;
}

bool condition::set_info(const logic::deck_data::equipment_deck_data* in_recipe) {
  if (!in_recipe) return false;
  const auto& forge = logic::blacksmith::blacksmith_manager::getInstance();
  const bool cost_ok = forge.has_enough_cost_for_make(in_recipe);
  // One verdict covers both kinds of stock; a shortage of either gives the failing text, and the
  // need lines tell which one is short.
  const bool stock_ok =
      forge.has_enough_material_for_make(in_recipe) && forge.has_enough_ingredient_for_make(in_recipe);
  kit::set_text(
      txt_.get(),
      std::string(texts::text(cost_ok ? lang_enum::EQUIPMENT_MAKE_COST_OK : lang_enum::EQUIPMENT_MAKE_COST_FAIL)) +
          "\n" +
          texts::text(stock_ok ? lang_enum::EQUIPMENT_MAKE_INGREDIENT_OK : lang_enum::EQUIPMENT_MAKE_INGREDIENT_FAIL));
  (void)slots_->set_info(in_recipe);
  return true;
}

void condition::dispose() {
  if (is_disposed()) return;
  txt_ = kit::clear_text(txt_);
  slots_ = platform::dispose(slots_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_detail
