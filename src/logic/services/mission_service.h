#pragma once
// Daily mission counters. Provided by the missions feature.
// The null stand-in answers as if the provider had nothing to do.
// TODO: the missions feature installs its real service in the registry once it is built.
#include <cstdint>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class mission_service {
 public:
  virtual ~mission_service() = default;

  // Adds to a daily mission's value (6 counts watched adverts).
  virtual void add_value(int32_t in_index, int32_t in_value) = 0;
  // Sets a mission counter (38: a pet's level) to in_value, without saving.
  // TODO: the missions feature's set_value.
  virtual void set_value(int32_t in_index, int32_t in_value) = 0;
  // Writes the mission group.
  // TODO: the missions feature's save.
  virtual void save() = 0;
  // TODO: the daily-mission play-time counter (real seconds of battle frames; it asks
  // for the daily reset after more than 600 s) comes with the missions feature.
  virtual void add_play_time(double in_seconds) = 0;
  // Raises a mission to a value (the larger value is kept), saving when asked.
  // TODO: mission_info_manager.set_value once the missions exist.
  virtual void set_value(int32_t in_index, int32_t in_value, bool in_is_save) = 0;
  // Adds to a mission's counter (20 Tarak kills, 35 pets obtained, 39 transcendences), announcing and
  // saving when asked; false for a negative index or a value below 1.
  // TODO: mission_info_manager.add_value once the missions exist.
  virtual bool add_value(int32_t in_index, int32_t in_value, bool in_is_save, bool in_need_refresh) = 0;
  // Adds 1 (saved, announced) to the star-up mission of a star (3: 36, 4: 41, 5: 42).
  // TODO: mission_manager.add_pet_star_add_mission once the missions exist.
  virtual bool add_pet_star_add_mission(int32_t in_star) = 0;
  // mission_manager.add_monster_hunt_mission: a stage's kills of a monster kind for the
  // hunt missions.
  // TODO: the hunt missions once the missions exist.
  virtual void add_monster_hunt_mission(int32_t in_monster_index, int32_t in_count) = 0;
  // Writes the daily-mission group.
  // TODO: the daily missions' save once they exist.
  virtual void daily_mission_save() = 0;
  // has_enable_receive_reward of mission_info_manager or of daily_mission_info_manager:
  // a mission or daily mission whose goal is reached and whose reward is not taken.
  // TODO: the mission records; none yet.
  virtual bool has_enable_receive_reward() = 0;
  // The two mission managers as one sender of their events ("event_refresh").
  // TODO: the mission managers themselves; the null stand-in's sender stays silent.
  virtual platform::event_dispatcher& events() = 0;
  // daily_mission_connect_manager.daily_mission_reset_req: the daily-mission reset query
  // of the login's basic-info batch, counted in the batch when it goes out.
  // TODO: the daily missions' reset query; the stand-in sends nothing and so counts nothing.
  virtual void daily_mission_reset_req() = 0;
  // mission_info_manager.get_value: the counter of a mission line (19: dragon hunts won).
  virtual int32_t get_value(int32_t in_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_mission_service : public mission_service {
 public:
  void add_value(int32_t, int32_t) override {}
  void set_value(int32_t, int32_t) override {}
  void save() override {}
  void add_play_time(double) override {}
  void set_value(int32_t, int32_t, bool) override {}
  bool add_value(int32_t, int32_t, bool, bool) override { return false; }
  bool add_pet_star_add_mission(int32_t) override { return false; }
  void add_monster_hunt_mission(int32_t, int32_t) override {}
  void daily_mission_save() override {}
  bool has_enable_receive_reward() override { return false; }
  platform::event_dispatcher& events() override { return events_; }
  void daily_mission_reset_req() override {}
  int32_t get_value(int32_t) override { return 0; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(mission_service, missions, "contents/mission/mission_installer.h")

}  // namespace vesk::logic::services
