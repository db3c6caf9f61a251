/*
 * Lays out one item set as a name, a member block and a bonus block, with separator lines between
 * them. init_contents() makes the parts empty, show() takes the indexes from its argument, and
 * build() looks up the set, fills the blocks and places what depends on their height. The member
 * block has to be filled first, since the bonus block hangs below it.
 */
#include "contents/equipment/ui/set_effect/equipment_set_effect.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_data/equipment_set_data.h"
#include "contents/equipment/ui/screen_text.h"
#include "contents/equipment/ui/set_effect/ability.h"
#include "contents/equipment/ui/set_effect/set_equipment.h"
#include "logic/util/util.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::set_effect {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// Leaves 480 of the 540 width between the margins, the same width both blocks use for their lines.
constexpr double PAD = 30;
constexpr double NAME_Y = 56;
constexpr double MEMBERS_Y = 104;
constexpr uint32_t COLOR_SET = 0xCC00FF;
}  // namespace

equipment_set_effect::equipment_set_effect(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "equipment_set_effect", "contents/equipment_set_effect/") {}

void equipment_set_effect::init_contents() {
  init_group();
  build_frame(WIDTH, HEIGHT, screen_text::text("EQUIPMENT_SET_EFFECT"));
  auto* g = group_.get();
  txt_name_ = kit::init_text(g, PAD, NAME_Y, WIDTH - 2 * PAD, 34, 22, COLOR_SET, texts::font(), "center", "center");
  for (int i = 0; i < 3; ++i) {
    auto line = kit::init_img(g, atlas_, "line", PAD, 0);
    // The lines are made at y 0 here; build() moves them once the heights of the blocks are known.
    texts::fit_placeholder(line.get(), atlas_, WIDTH - 2 * PAD, 2);
    img_lines_.push_back(line);
  }
  members_ = set_equipment_group::create();
  members_->set_position(static_cast<float>(PAD), static_cast<float>(MEMBERS_Y));
  g->add_child(members_);
  bonuses_ = ability_group::create();
  g->add_child(bonuses_);
  complete_init();
}

// The indexes are read before the base show and build() use them. An argument that is not a JSON
// object keeps the earlier ones, while an object lacking a key sets that index to -1.
bool equipment_set_effect::show(const std::any& in_arg) {
  if (const auto* j = screen_text::json_arg(in_arg); j && j->is_object()) {
    equipment_index_ = ::vesk::logic::util::util::get_int_value(*j, "equipment_index", -1);
    set_index_ = ::vesk::logic::util::util::get_int_value(*j, "set_index", -1);
  }
  if (!popup::show(in_arg)) return false;
  // A record without a set hides the popup again, yet the call still returns true.
  if (!build()) hide(false);
  return true;
}

bool equipment_set_effect::build() {
  auto& manager = logic::equipment_manager::getInstance();
  const auto record = manager.get_data(equipment_index_);
  // Each lookup runs only if the one before succeeded, so a missing record or base ends as a null
  // set and nothing is drawn.
  const auto base = record ? manager.get_base_data(record->base_index()) : nullptr;
  const auto set = base ? manager.get_set_data_using_base_index(record->base_index()) : nullptr;
  if (!set) return false;
  kit::set_text(txt_name_.get(), set->name());
  members_->set_info(set.get(), set_index_);
  // Four member lines give a block height of 112 + 4 * 26 = 216, so the bonuses start at 104 + 216
  // + 24 = 344.
  const double bonus_y = MEMBERS_Y + members_->content_height() + 24;
  bonuses_->set_position(static_cast<float>(PAD), static_cast<float>(bonus_y));
  // Has to come before the separators are placed, because content_height() counts the lines made
  // here. With bonuses at 344 and three lines, the separators land at 96, 332 and 456.
  bonuses_->set_info(set.get(), set_index_);
  // Separators under the name, between the blocks and under the bonuses.
  const double ys[] = {NAME_Y + 40, bonus_y - 12, bonus_y + bonuses_->content_height() + 8};
  // ys has one entry for each line pushed in init_contents(); another separator needs another
  // entry here.
  for (std::size_t i = 0; i < img_lines_.size(); ++i)
    if (img_lines_[i]) img_lines_[i]->set_y(static_cast<float>(ys[i]));
  return true;
}

void equipment_set_effect::dispose() {
  if (is_disposed()) return;
  txt_name_ = kit::clear_text(txt_name_);
  for (auto& l : img_lines_) l = kit::clear_img(l, false);
  img_lines_.clear();
  members_ = kit::clear_sprite(members_);
  bonuses_ = kit::clear_sprite(bonuses_);
  equipment_index_ = -1;
  set_index_ = -1;
  screen_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_SET_EFFECT, .make = make_window<equipment_set_effect>, .layer = 5,
                  .atlas_file = "equipment_set_effect", .atlas_folder = "contents/equipment_set_effect/")

}  // namespace vesk::contents::equipment::ui::set_effect
