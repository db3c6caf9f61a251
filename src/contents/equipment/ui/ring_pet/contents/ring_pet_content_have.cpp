/*
 * Fills the card of an owned ring pet and carries the reveal on through its stat and ability
 * blocks. set_info reads the inventory item, finds what its bound pet wears in the given dungeon
 * set for the comparison, and then stacks the blocks downwards by measured text height. In the
 * reveal, the stat group's completion event starts the ability group, whose own completion shows
 * the notice if it is due and dispatches the card's completion event.
 */
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_have.h"

#include "common_lib/font/font_finder.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/hero/ui/equipment_manage/detail/ability/ability_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::contents {

using kit = ::vesk::ui::util::gpu::util;
using obj::hero::ui::equipment_manage::detail::ability::ability_group;
using obj::hero::ui::equipment_manage::detail::stat::stat_group;

namespace {
constexpr double ABILITY_GAP = 10;
}  // namespace

std::shared_ptr<ring_pet_content_have> ring_pet_content_have::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto card = platform::make_node<ring_pet_content_have>();
  card->build(in_atlas, 0);
  return card;
}

void ring_pet_content_have::init_stat() {
  stat_group_ = stat_group::create(26);
  stat_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(CONTENT_Y));
  add_child(stat_group_);
  std::weak_ptr<ring_pet_content_have> weak = std::static_pointer_cast<ring_pet_content_have>(shared_from_this());
  // This link continues the reveal: the base starts the stat lines after the picture, and their
  // completion starts the ability lines.
  child_listeners_.push_back(platform::listen(
      *stat_group_, stat_group::EVENT_SHOW_ANI_COMPLETE,
      platform::weak_call(
          weak, [](ring_pet_content_have& in_self, const platform::common_event&) { in_self.show_ani_ability(); })));
}

void ring_pet_content_have::init_ability() {
  ability_group_ = ability_group::create();
  // Only a starting position; set_info moves this block and the notice once the height of the stat
  // text is known.
  ability_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(CONTENT_Y));
  add_child(ability_group_);
  std::weak_ptr<ring_pet_content_have> weak = std::static_pointer_cast<ring_pet_content_have>(shared_from_this());
  child_listeners_.push_back(platform::listen(
      *ability_group_, ability_group::EVENT_SHOW_ANI_COMPLETE,
      platform::weak_call(
          weak, [](ring_pet_content_have& in_self, const platform::common_event&) { in_self.on_ability_shown(); })));
  txt_notice_ = kit::init_text(this, CONTENT_X, CONTENT_Y, WIDTH - 2 * CONTENT_X, 44, 15, ORANGE,
                               common_lib::font::font_finder::getInstance().normal_font(), "left", "top");
  txt_notice_->set_outline(2, 0x1A1A1A);
  kit::set_text(txt_notice_.get(),
                ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("RING_PET_DESC2"));
  txt_notice_->set_visible(false);
}

bool ring_pet_content_have::set_info(int32_t in_inventory_index, int32_t in_dungeon_index) {
  const auto item =
      logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  // Leaves before any part is touched, so a failed lookup keeps the previous content whole.
  if (!item || !item->data()) return false;
  const int32_t skill_index = get_skill_index(item->pet_index());
  const bool is_active = item->is_enable_ability();
  set_head(item->ring_pet_index(), item->name(), item->grade(), item->reinforcement_lv(), is_active);

  // Compared with what the bound pet wears in the dungeon's set.
  const auto stats = item->stat_include_reinforcement_vec();
  // Stays empty unless a worn ring pet is found, in which case has_worn is set with it. The stat
  // group gets null instead of an empty optional when there is nothing to compare with.
  std::optional<stat_group::stat_vec> worn_stats;
  bool has_worn = false;
  if (const auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item(item->pet_index())) {
    const auto* slot = pet->get_ring_pet_info_using_dungeon_index(in_dungeon_index);
    // A missing slot gives index -1, and only a lookup that returns an item sets has_worn. If the
    // card shows the very item being worn, it is compared with its own stats.
    const int32_t worn_index = slot ? slot->get_inventory_index() : -1;
    if (const auto worn =
            logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(worn_index)) {
      worn_stats = worn->stat_include_reinforcement_vec();
      has_worn = true;
    }
  }
  stat_group_->set_info(&stats, has_worn ? &worn_stats : nullptr, has_worn);
  // Read after the stat group is filled, since its text height depends on the lines just set. With
  // the group at y 236 and a text height of 100, the abilities start at 236 + 100 + 10 = 346.
  const double ability_y = stat_group_->y() + stat_group_->text_height() + ABILITY_GAP;
  ability_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(ability_y));
  ability_group_->set_info_ring_pet(&item->ability_vec_data(), skill_index);

  // Kept as a field because hidden_for_ani hides the notice, and on_ability_shown needs to know
  // whether to bring it back.
  is_notice_due_ = item->grade() == logic::ring_pet::ring_pet_enum::GRADE_UNIQUE && !is_active;
  // new_text_pos_y is used as an offset inside the ability block, so the block's own y is added:
  // 346 + 60 would put the notice at 406.
  txt_notice_->set_position(static_cast<float>(CONTENT_X),
                            static_cast<float>(ability_y + ability_group_->new_text_pos_y()));
  // Shows a due notice at once, so the card should be filled before hidden_for_ani; filling it
  // afterwards would reveal the notice ahead of the lines.
  txt_notice_->set_visible(is_notice_due_);
  return true;
}

// Each of these four returns false while its group does not exist, and otherwise passes on the
// group's own answer.
bool ring_pet_content_have::show_ani_stat() { return stat_group_ && stat_group_->show_ani(); }
bool ring_pet_content_have::hidden_stat() { return stat_group_ && stat_group_->hidden_for_ani(); }
bool ring_pet_content_have::show_ani_ability() { return ability_group_ && ability_group_->show_ani(); }
bool ring_pet_content_have::hidden_ability() { return ability_group_ && ability_group_->hidden_for_ani(); }
void ring_pet_content_have::on_hidden_for_ani() {
  // Hides the field but leaves is_notice_due_ alone, so the end of the reveal can restore it.
  if (txt_notice_) txt_notice_->set_visible(false);
}

// Last step of the reveal. The notice is settled before the event goes out, so listeners find the
// card in its final state.
void ring_pet_content_have::on_ability_shown() {
  if (is_disposed()) return;
  if (txt_notice_) txt_notice_->set_visible(is_notice_due_);
  dispatch_event_with(EVENT_SHOW_ANI_COMPLETE);
}

void ring_pet_content_have::dispose() {
  if (is_disposed()) return;
  // Dropped before the groups are cleared, so a completion event from a group cannot step the
  // reveal during the teardown.
  child_listeners_.clear();
  stat_group_ = kit::clear_sprite(stat_group_);
  ability_group_ = kit::clear_sprite(ability_group_);
  txt_notice_ = kit::clear_text(txt_notice_);
  ring_pet_content_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::contents
