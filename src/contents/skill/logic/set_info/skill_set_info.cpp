/*
 * Guards the slots of one skill set, which live in info_. Equipping first applies the PvP rule and
 * then the dual rule, and only then reaches the slots; loading hands the saved slots to info_
 * without those two checks. Changes stay in memory, so callers have to save the sets themselves.
 */
#include "contents/skill/logic/set_info/skill_set_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"

namespace vesk::contents::skill::logic::set_info {

nlohmann::json skill_set_info::save() const { return nlohmann::json{{"s_i", info_.save()}}; }

bool skill_set_info::load(const nlohmann::json* in_record) {
  if (!in_record) return false;
  common_lib::save_data::record_reader r(in_record);
  const auto* slots = r.get_object("s_i");
  if (!r.ok()) return false;
  // A record without slots is a valid empty set: the old slots are cleared and the load succeeds.
  // A missing record is refused and changes nothing.
  if (!slots) {
    (void)info_.reset();
    return true;
  }
  return info_.load(slots);
}

bool skill_set_info::unequip_skill_using_slot(int32_t in_slot) { return info_.unequip(in_slot); }

bool skill_set_info::unequip_skill_using_skill_index(int32_t in_skill_index) {
  const int32_t slot = info_.get_slot_index(in_skill_index);
  // A negative slot means the skill is not in this set, and unequip is not called.
  return slot >= 0 && info_.unequip(slot);
}

bool skill_set_info::equip_skill(int32_t in_slot, int32_t in_skill_index) {
  const auto& manager = skill_manager::getInstance();
  if (manager.is_set_index_pvp(index_)) {
    const auto skill = manager.get_data(in_skill_index);
    // The PvP set refuses unknown and active skills without showing a notice.
    if (!skill || skill->use_type() == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_ACTIVE) return false;
  }
  if (manager.is_not_enable_equip_dual(in_skill_index)) {
    const bool normal_slot = in_slot == ::vesk::obj::unit::skill_record::skill_enum::SLOT_1 ||
                             in_slot == ::vesk::obj::unit::skill_record::skill_enum::SLOT_2;
    // Picks the opposite normal slot: SLOT_2 when equipping into SLOT_1, otherwise SLOT_1. For a
    // slot that is neither, the value does not matter, as normal_slot already refuses it.
    const int32_t other = info_.get_skill_index(in_slot == ::vesk::obj::unit::skill_record::skill_enum::SLOT_1
                                                    ? ::vesk::obj::unit::skill_record::skill_enum::SLOT_2
                                                    : ::vesk::obj::unit::skill_record::skill_enum::SLOT_1);
    // A restricted skill fits only a normal slot, and only while the opposite one holds no
    // restricted skill. One sitting in SLOT_1 therefore cannot go straight into SLOT_2; it has to
    // be unequipped first.
    if (!normal_slot || manager.is_not_enable_equip_dual(other)) {
      const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
      ::vesk::logic::notice::notice_manager::getInstance().show_notice(
          lang.get_text(::vesk::logic::lang::lang_enum::SKILL_EQUIP_DUAL_ERROR), false);
      return false;
    }
  }
  return info_.equip(in_slot, in_skill_index);
}

bool skill_set_info::check_exception() {
  // The set's own index decides whether the stricter PvP check applies.
  return info_.check_exception(skill_manager::getInstance().is_set_index_pvp(index_));
}

}  // namespace vesk::contents::skill::logic::set_info
