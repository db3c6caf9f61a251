#pragma once
// Mission lines and daily missions: their counters, the badge state and the pictures the
// mission toasts show. Provided by the missions feature; the null stand-in answers as
// if the provider had nothing to do.
#include <cstdint>
#include <memory>
#include <string>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object;
}

namespace vesk::logic::services {

class mission_service {
 public:
  virtual ~mission_service() = default;

  // Adds to a daily mission's value, saving and announcing (6 counts watched adverts).
  virtual void add_value(int32_t in_index, int32_t in_value) = 0;
  // Raises a mission line's counter to in_value (38: a pet's level), without saving.
  virtual void set_value(int32_t in_index, int32_t in_value) = 0;
  // Writes the mission group.
  virtual void save() = 0;
  // The daily-mission play-time counter (real seconds of world and battle frames); it
  // asks for the daily reset after more than 600 s.
  virtual void add_play_time(double in_seconds) = 0;
  // Raises a mission line to a value (a lower value is refused), saving when asked.
  virtual void set_value(int32_t in_index, int32_t in_value, bool in_is_save) = 0;
  // Adds to a mission line's counter (20 Tarak kills, 35 pets obtained, 39
  // transcendences), announcing and saving when asked; false for a negative index or a
  // value below 1.
  virtual bool add_value(int32_t in_index, int32_t in_value, bool in_is_save, bool in_need_refresh) = 0;
  // Adds 1 (saved, announced) to the star-up mission of a star (3: 36, 4: 41, 5: 42).
  virtual bool add_pet_star_add_mission(int32_t in_star) = 0;
  // A stage's kills of a monster kind for the hunt missions (not saved, not announced).
  virtual void add_monster_hunt_mission(int32_t in_monster_index, int32_t in_count) = 0;
  // Writes the daily-mission group.
  virtual void daily_mission_save() = 0;
  // A mission or daily mission whose goal is reached and whose reward is not taken.
  virtual bool has_enable_receive_reward() = 0;
  // The same for the mission lines alone (the mission home's missions tab), daily
  // missions not counted.
  virtual bool has_enable_receive_mission_reward() = 0;
  // The two mission managers as one sender of their events ("event_refresh").
  virtual platform::event_dispatcher& events() = 0;
  // The daily-mission reset query of the login's basic-info batch, counted in the batch
  // once it goes out.
  virtual void daily_mission_reset_req() = 0;
  // The counter of a mission line (19: dragon hunts won).
  virtual int32_t get_value(int32_t in_index) = 0;
  // The picture of a mission line labelled with its current goal (the mission toast):
  // in_kept again when it is of the line's kind, else a new one; null for a line
  // without records.
  virtual std::shared_ptr<platform::display_object> mission_pic(int32_t in_index,
                                                                std::shared_ptr<platform::display_object> in_kept) = 0;
  // The address of the one picture of every daily mission.
  virtual std::string daily_mission_pic_path() = 0;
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
  bool has_enable_receive_mission_reward() override { return false; }
  platform::event_dispatcher& events() override { return events_; }
  void daily_mission_reset_req() override {}
  int32_t get_value(int32_t) override { return 0; }
  std::shared_ptr<platform::display_object> mission_pic(int32_t, std::shared_ptr<platform::display_object>) override {
    return nullptr;
  }
  std::string daily_mission_pic_path() override { return {}; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(mission_service, missions, "contents/mission/mission_installer.h")

}  // namespace vesk::logic::services
