#pragma once
// The one entry through which features pay rewards: single grants routed to the owner
// of each good, lists built with merging, and whole lists paid forced with one sync and
// an optional result popup. Also the source of the field-drop events. What a type does
// (its grant, name, picture, popup, whether its records merge) it reads from the type's
// descriptor (reward_type_registry.h).
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}
namespace vesk::common_lib::popup {
struct popup_call;
}

namespace vesk::obj::reward::logic {

class reward_data;
using reward_detail_window = ::vesk::common_lib::popup::popup_call;
namespace util {
class util_take;
class util_str;
class util_pic;
class util_popup;
}  // namespace util

class reward_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_MAKE_REWARD = "event_make_reward";
  static constexpr const char* EVENT_MAKE_REWARD_GOLD = "event_make_reward_gold";
  using reward_list = std::vector<std::shared_ptr<reward_data>>;

  static reward_manager& getInstance();

  bool take(int32_t in_type, int32_t in_index, double in_value, const std::any& in_additional_data, bool in_is_force,
            bool in_is_save = true);
  // The record's extra object is not passed on: an item reward is rolled anew.
  bool take_using_data(const reward_data* in_data, bool in_is_force, bool in_is_save = true);
  bool take_equipment(int32_t in_index, const std::any& in_additional_data, bool in_is_force);
  // Pays every record forced, syncs once and, when asked, shows the result popup with the
  // rewards that were granted. False for an empty list.
  bool take_using_event(const reward_list* in_vec, const std::string& in_title, bool in_need_show_popup);
  // Adds one reward to a list: an amount merges into the first record of the same type
  // and index; goods paid one per record (items, pets, skills, restores) and records
  // carrying a prepared item are never merged into.
  bool make_reward(int32_t in_type, int32_t in_index, double in_value, reward_list* out_vec) const;
  // The display text of a reward ("" for types without one).
  std::string str_reward(int32_t in_type, int32_t in_index, double in_value) const;
  std::string str_reward_using_data(const reward_data* in_data) const;
  // The take notice: "REWARD_TAKE_NOTICE" with the reward's display text.
  bool show_notice(int32_t in_type, int32_t in_index, double in_value) const;
  bool show_notice_using_data(const reward_data* in_data) const;
  // Icons from the common atlas and picture paths.
  std::shared_ptr<platform::texture> get_texture(int32_t in_type, int32_t in_index) const;
  std::shared_ptr<platform::texture> get_texture_berry(int32_t in_berry_type) const;
  std::shared_ptr<platform::texture> get_texture_berry_ingame(int32_t in_berry_type) const;
  std::shared_ptr<platform::texture> get_texture_ingame(int32_t in_type) const;
  std::string get_path(int32_t in_type, int32_t in_index) const;
  // The window a tap on a reward's icon opens (its kind and argument, as the type's descriptor
  // answers it), for a window holding the icon to join to the tap; none: the reward opens none.
  std::optional<reward_detail_window> detail_window(int32_t in_type, int32_t in_index, int32_t in_value,
                                                    const std::any& in_additional_data = {}) const;
  // Shows what detail_window answers.
  bool show_detail_popup(int32_t in_type, int32_t in_index, int32_t in_value,
                         const std::any& in_additional_data = {}) const;
  bool show_detail_popup_ingredient(int32_t in_type) const;
  bool show_detail_popup_equipment(int32_t in_index, const std::any& in_info, bool in_need_ani, bool in_is_take,
                                   bool in_is_enable_equip, int32_t in_pick_grade_type,
                                   int32_t in_pick_equipment_type) const;
  bool show_detail_popup_ring_pet(int32_t in_index, const std::any& in_info, bool in_need_ani, bool in_is_take,
                                  bool in_is_enable_equip) const;
  // Asks the shown battle stage to drop a reward: "event_make_reward" with {type, index,
  // value, src_x, src_y, offset, is_ad_reward}; always true.
  bool dispatch_make_reward(int32_t in_type, int32_t in_index, double in_value, double in_src_x, double in_src_y,
                            double in_offset, bool in_is_ad_reward);
  // Asks for count coins from a point: "event_make_reward_gold" with {src_x, src_y,
  // count, value_offset}; false for a count below 1.
  bool dispatch_make_reward_gold(double in_src_x, double in_src_y, int32_t in_count, double in_value_offset);
  // Shows the reward result popup (kind 56) with a title and the rewards; false for an
  // empty list.
  bool show_result(const std::string& in_title, const reward_list& in_vec) const;

 private:
  reward_manager();
  ~reward_manager() override;
  std::unique_ptr<util::util_take> util_take_;
  std::unique_ptr<util::util_str> util_str_;
  std::unique_ptr<util::util_pic> util_pic_;
  std::unique_ptr<util::util_popup> util_popup_;
};

}  // namespace vesk::obj::reward::logic
