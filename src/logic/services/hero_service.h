#pragma once
// Heroine records as the account answers and the automatic level-up need them. Provided
// by the heroine package (installed from its installer); the null stand-in answers as if the
// provider had nothing to do.
#include <cstdint>
#include <memory>
#include <optional>

#include "logic/services/display_unit.h"
#include "logic/services/service_slot.h"
#include "logic/services/unit_level_record.h"

namespace vesk::obj::unit::util {
class unit_level_up_data;
}

namespace vesk::logic::services {

class hero_service {
 public:
  virtual ~hero_service() = default;

  // Reinforcement level back to 0 with its refund; false when there was nothing to reset.
  virtual bool reinforcement_lv_reset() = 0;
  // The heroine's reinforcement level; 0 without her record.
  virtual int32_t reinforcement_lv() = 0;
  // The battle heroine's cooltime of a skill slot after her reductions (halved when
  // asked); -1 when she has no skill there.
  virtual double get_skill_cooltime(int in_slot, bool in_is_half) = 0;
  // Asks the battle heroine to cast a skill (manual, forced); false when she refuses.
  virtual bool check_use_skill_using_skill_index(int in_skill_index, bool in_is_manual, bool in_is_force) = 0;

  // The heroine's damage per second in that dungeon (-1: the current stage); 0 without
  // her record.
  virtual double get_dps(int32_t in_dungeon_index) = 0;
  // hero_info_manager.info: the heroine's level, cap and lock; empty without a record.
  virtual std::optional<unit_level_record> get_level_record() = 0;
  // hero_manager.level_up_auto: applies the levels an automatic level-up run paid for.
  virtual bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) = 0;
  // hero_manager.save: writes the heroine's group.
  virtual void save() = 0;
  // hero_manager.dispatch_refresh: tells the heroine's listeners that her stats changed.
  virtual void dispatch_refresh() = 0;
  // hero_info_manager.reset_did_refresh_stat: her stats are built anew on their next
  // read; false without her record.
  virtual bool reset_did_refresh_stat() = 0;
  // A display heroine (level 1, player side, for the screens) wearing the loadout in use;
  // none without the heroine's package.
  virtual std::unique_ptr<display_unit> make_display_hero() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_hero_service : public hero_service {
 public:
  bool reinforcement_lv_reset() override { return false; }
  int32_t reinforcement_lv() override { return 0; }
  double get_skill_cooltime(int, bool) override { return -1; }
  bool check_use_skill_using_skill_index(int, bool, bool) override { return false; }
  double get_dps(int32_t) override { return 0; }
  std::optional<unit_level_record> get_level_record() override { return std::nullopt; }
  bool level_up_auto(const obj::unit::util::unit_level_up_data&) override { return false; }
  void save() override {}
  void dispatch_refresh() override {}
  bool reset_did_refresh_stat() override { return false; }
  std::unique_ptr<display_unit> make_display_hero() override { return nullptr; }
};

VESK_SERVICE_SLOT(hero_service, hero, "obj/hero/hero_installer.h")

}  // namespace vesk::logic::services
