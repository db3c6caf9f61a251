#pragma once
// The rebirth record and rules other features read. Provided by the rebirth feature.
// The null stand-in answers as a player who never reborn, with no bonus.

#include <cstdint>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class rebirth_service {
 public:
  virtual ~rebirth_service() = default;

  // rebirth_manager.buff_ratio: sets the server's bonus as a fraction (clamped to 0..1).
  virtual void set_buff_ratio(double in_ratio) = 0;
  // rebirth_info_manager.rebirth_count: rebirths the player has done.
  virtual int rebirth_count() = 0;
  // rebirth_manager.start_stage: the stage a rebirth restarts the normal dungeon at.
  virtual int32_t start_stage() = 0;
  // rebirth_manager.buff_ratio: the server-granted rebirth buff (0..1).
  virtual double buff_ratio() = 0;
  // rebirth_info_manager.earn_rebirth_point: the points a rebirth would give now.
  virtual double earn_rebirth_point() = 0;
  // The rebirth manager as a sender of its events ("refresh_buff").
  virtual platform::event_dispatcher& events() = 0;
  // rebirth_info_manager.hero_max_lv_add: the heroine's level cap bonus,
  // 5 x floor(best rebirth stage / 100).
  virtual int32_t hero_max_lv_add() = 0;
  // The largest bonus any record can hold: a rebirth at the highest stage a record keeps
  // (the common cap of levels). Bounds a copied opponent's heroine, whose rebirth record
  // is not copied.
  virtual int32_t hero_max_lv_add_reachable() = 0;
  // rebirth_info_manager.add_rebirth_stone_total, then its save: adds earned rebirth
  // points to the total; false below 1.
  virtual bool add_rebirth_stone_total(double in_value) = 0;
  // rebirth_info_manager.rebirth_stone_total: every rebirth point ever earned.
  virtual double rebirth_stone_total() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_rebirth_service : public rebirth_service {
 public:
  void set_buff_ratio(double) override {}
  int rebirth_count() override { return 0; }
  int32_t start_stage() override { return 1; }
  double buff_ratio() override { return 0; }
  double earn_rebirth_point() override { return 0; }
  platform::event_dispatcher& events() override { return events_; }
  int32_t hero_max_lv_add() override { return 0; }
  int32_t hero_max_lv_add_reachable() override { return 0; }
  bool add_rebirth_stone_total(double) override { return false; }
  double rebirth_stone_total() override { return 0; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(rebirth_service, rebirth, "contents/rebirth/rebirth_installer.h")

}  // namespace vesk::logic::services
