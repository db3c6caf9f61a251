#pragma once
// One button of the heroine's skill bar: the skill's icon (made once the icon has
// loaded), the cooltime overlay over its lower edge, and a tap that asks the heroine to
// cast the skill in manual control.
#include <memory>

#include "common_lib/file_loader/file_loader_data.h"
#include "obj/unit/data/unit_skill_data.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
}
namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::stages::ingame_abstract::game_ui {

class skill_cooltime;

class skill_item : public platform::display_object_container {
 public:
  static constexpr int USE_TYPE_ACTIVE = 0;

  static std::shared_ptr<skill_item> create(int in_skill_index, const logic::ability::ability_stat_data* in_ability,
                                            int in_target_type, int in_slot);
  ~skill_item() override;

  // Starts the cooltime display, then refreshes. True.
  bool reset(bool in_skill_enable);
  bool refresh(bool in_skill_enable);
  bool set_remain_time(double in_remain);
  void dispose() override;

  int index() const { return index_; }
  int slot_type() const { return slot_type_; }
  int use_type() const { return use_type_; }
  double cooltime() const { return cooltime_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<skill_cooltime>& gauge() const { return gauge_; }
  const obj::unit::data::unit_skill_data& skill_data() const { return skill_data_; }

 protected:
  skill_item(int in_skill_index, int in_slot);

 private:
  void build(const logic::ability::ability_stat_data* in_ability, int in_target_type);
  void on_icon(const common_lib::file_loader::bitmap_ptr& in_bitmap);
  void start_cooltime();
  void on_tap();

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<skill_cooltime> gauge_;
  int index_ = -1;
  int slot_type_ = -1;
  double cooltime_ = 0;
  double total_time_ = 0;
  bool is_skill_enable_state_ = false;
  int use_type_ = -1;
  obj::unit::data::unit_skill_data skill_data_;
  common_lib::file_loader::img_callback on_icon_;
  platform::listener_handle tap_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
