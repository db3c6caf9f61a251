/*
 * Fills the owned-item card and runs the last two phases of its reveal. Both fill calls end in
 * set_info_using_info, which sets the head parts and then hands the stat group the item's stats
 * beside those of the worn item, and the ability group the ability lines. The stat group's
 * completion event starts the ability lines, and theirs makes the view dispatch its own completion
 * event, both only while is_dispatch_after_ani_ is on. The groups exist from build until dispose;
 * the calls that forward to them return false outside that span.
 */
#include "contents/equipment/ui/contents/equipment_content_have.h"

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/logic/data/local_data.h"
#include "obj/hero/ui/equipment_manage/detail/ability/ability_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "platform/core/weak_call.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::contents {

using kit = ::vesk::ui::util::gpu::util;
using obj::hero::ui::equipment_manage::detail::ability::ability_group;
using obj::hero::ui::equipment_manage::detail::stat::stat_group;

std::shared_ptr<equipment_content_have> equipment_content_have::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_is_dispatch_after_ani, bool in_is_show_diff) {
  auto view = platform::make_node<equipment_content_have>();
  view->is_dispatch_after_ani_ = in_is_dispatch_after_ani;
  view->is_show_diff_ = in_is_show_diff;
  view->build(in_atlas);
  return view;
}

void equipment_content_have::init_stat() {
  stat_group_ = stat_group::create(26);
  stat_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(CONTENT_Y));
  add_child(stat_group_);
  // The handler holds the view weakly, because the view itself keeps the listener in
  // child_listeners_ and a strong capture would keep the view alive through its own member.
  // shared_from_this needs an owning shared_ptr, so this can run only after make_node has
  // returned, not from a constructor.
  std::weak_ptr<equipment_content_have> weak = std::static_pointer_cast<equipment_content_have>(shared_from_this());
  child_listeners_.push_back(
      platform::listen(*stat_group_, stat_group::EVENT_SHOW_ANI_COMPLETE,
                       platform::weak_call(weak, [](equipment_content_have& in_self, const platform::common_event&) {
                         // The flag is read when the event arrives. With it off the chain ends
                         // after the stat rows, and the ability lines wait for someone to call
                         // show_ani_ability.
                         if (in_self.is_dispatch_after_ani_) in_self.show_ani_ability();
                       })));
}

void equipment_content_have::init_ability() {
  ability_group_ = ability_group::create();
  ability_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(ABILITY_Y));
  add_child(ability_group_);
  std::weak_ptr<equipment_content_have> weak = std::static_pointer_cast<equipment_content_have>(shared_from_this());
  child_listeners_.push_back(
      platform::listen(*ability_group_, ability_group::EVENT_SHOW_ANI_COMPLETE,
                       platform::weak_call(weak, [](equipment_content_have& in_self, const platform::common_event&) {
                         if (in_self.is_dispatch_after_ani_) in_self.dispatch_event_with(EVENT_SHOW_ANI_COMPLETE);
                       })));
}

// Resolves the inventory index and leaves the work to set_info_using_info. The local shared_ptr
// keeps the item alive while its raw pointer is in use; an index without an item returns false and
// leaves the card as it was.
bool equipment_content_have::set_info(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index,
                                      int32_t in_dungeon_index) {
  const auto item =
      logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  if (!item) return false;
  return set_info_using_info(item.get(), in_unit_type, in_unit_index, in_dungeon_index);
}

bool equipment_content_have::set_info_using_info(const logic::info::equipment_info* in_item, int32_t in_unit_type,
                                                 int32_t in_unit_index, int32_t in_dungeon_index) {
  // Checked before the first setter runs, so a false result leaves the earlier item fully on
  // display, not a mix of two.
  if (!in_item || !in_item->data() || !in_item->base_data()) return false;
  const auto& record = *in_item->data();
  const auto& base = *in_item->base_data();
  const int32_t grade = record.grade();
  const int32_t lv = in_item->reinforcement_lv();
  set_pic(record.index(), static_cast<int32_t>(base.index()), grade);
  set_grade(grade, base.type());
  // The name takes the unit type of the item's own record; in_unit_type serves the comparison
  // below and nothing else.
  set_name(base.name(), record.unit_type(), grade, lv, record.index());
  set_reinforcement_lv(lv);

  // Compared with what the unit wears in the part this item would take; the heroine is
  // looked at in her active loadout.
  const auto& eq = logic::equipment_manager::getInstance();
  const auto stats = in_item->stat_include_reinforcement_vec();
  std::optional<stat_group::stat_vec> worn_stats;
  const int32_t part = eq.get_equip_enable_part(base.type(), in_unit_type, part_set_index_);
  bool is_the_worn_one = false;
  if (part != -1)
    if (const auto worn = eq.get_equipped_info(part, in_unit_type, in_unit_index, in_dungeon_index)) {
      // The worn item is recognised by address, so only the very same info object counts as worn.
      // Another copy with equal stats is still compared.
      worn_stats = worn->stat_include_reinforcement_vec();
      is_the_worn_one = worn.get() == in_item;
    }
  // An item the unit cannot wear is compared with nothing, and the item worn with nothing
  // but itself: neither shows a difference.
  const bool show_diff = part != -1 && is_show_diff_ && !is_the_worn_one;
  // The second argument has three states: null when the unit has no part for the item, a pointer
  // to an empty optional when the part exists but nothing is worn there, and a filled optional
  // when something is.
  if (stat_group_) stat_group_->set_info(&stats, part != -1 ? &worn_stats : nullptr, show_diff);
  if (ability_group_) {
    // The sub-equipment's line closes the list (none without a sub-equipment or its row).
    std::optional<std::string> sub_line;
    if (record.equipment_sub_index() != -1)
      if (auto sub = obj::equipment_sub::logic::data::local_data::getInstance().get_data(record.equipment_sub_index()))
        sub_line = sub->str();
    ability_group_->set_info(&in_item->ability_vec_data(), sub_line);
  }
  return true;
}

bool equipment_content_have::set_stat_alpha(double in_alpha) {
  if (!stat_group_) return false;
  stat_group_->set_alpha(static_cast<float>(in_alpha));
  return true;
}

// Sets the alpha of the ability group alone; the head parts and the stat rows keep theirs.
bool equipment_content_have::set_ability_alpha(double in_alpha) {
  if (!ability_group_) return false;
  ability_group_->set_alpha(static_cast<float>(in_alpha));
  return true;
}

// These overrides are the hooks through which the base's reveal reaches the groups. Each passes on
// the group's own result, and a missing group gives false.
bool equipment_content_have::show_ani_stat() { return stat_group_ && stat_group_->show_ani(); }
bool equipment_content_have::hidden_stat() { return stat_group_ && stat_group_->hidden_for_ani(); }
bool equipment_content_have::hidden_stat_value() { return stat_group_ && stat_group_->hidden_value(); }
bool equipment_content_have::show_ani_ability() { return ability_group_ && ability_group_->show_ani(); }
bool equipment_content_have::hidden_ability() { return ability_group_ && ability_group_->hidden_for_ani(); }

// The listeners go first, so no completion event can reach the view while its groups are being
// cleared. The base's dispose comes last because the guard above relies on the disposed state: set
// earlier, it would skip this cleanup.
void equipment_content_have::dispose() {
  if (is_disposed()) return;
  child_listeners_.clear();
  stat_group_ = kit::clear_sprite(stat_group_);
  ability_group_ = kit::clear_sprite(ability_group_);
  equipment_content_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::contents
