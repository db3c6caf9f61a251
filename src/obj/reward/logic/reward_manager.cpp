/*
 * Passes single reward requests on to four helpers, which grant goods, write their text, find
 * their pictures and open their windows, and does the work on lists itself. Lists are built with
 * make_reward, paid by take_using_event and shown by show_result, with records held by shared
 * pointer throughout, so a change to a record is seen by whoever else holds it. Grants from a
 * record or a list end in take, which notes a grant once the helper has accepted it. Field drops
 * go another way: they are sent out as events and grant nothing here.
 */
#include "obj/reward/logic/reward_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/handed_once.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/util_pic.h"
#include "obj/reward/logic/util/util_popup.h"
#include "obj/reward/logic/util/util_str.h"
#include "obj/reward/logic/util/util_take.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/reward_result/reward_result.h"

namespace vesk::obj::reward::logic {

namespace {
using common_lib::popup::popup_enums;
}

// Built on the first call and not at program start, so other static initializers can use it
// whatever their order.
reward_manager& reward_manager::getInstance() {
  static reward_manager instance;
  return instance;
}

reward_manager::reward_manager()
    : util_take_(std::make_unique<util::util_take>()),
      util_str_(std::make_unique<util::util_str>()),
      util_pic_(std::make_unique<util::util_pic>()),
      util_popup_(std::make_unique<util::util_popup>()) {}
// Defaulted here and not in the class, because the unique_ptr members need the complete helper
// types to delete them and the header only declares those types.
reward_manager::~reward_manager() = default;

bool reward_manager::take(int32_t in_type, int32_t in_index, double in_value, const std::any& in_additional_data,
                          bool in_is_force, bool in_is_save) {
  // A refusal leaves before the note, so only accepted grants are noted.
  if (!util_take_->take(in_type, in_index, in_value, in_additional_data, in_is_force, in_is_save)) return false;
  // A take of what the server hands out once holds what it granted.
  ::vesk::logic::user::handed_once::granted_rewards::note(in_type, in_index, in_value);
  return true;
}

bool reward_manager::take_using_data(const reward_data* in_data, bool in_is_force, bool in_is_save) {
  if (!in_data) return false;
  return take(in_data->type(), in_data->index(), in_data->value(), {}, in_is_force, in_is_save);
}

bool reward_manager::take_equipment(int32_t in_index, const std::any& in_additional_data, bool in_is_force) {
  return util_take_->take_equipment(in_index, in_additional_data, in_is_force, true);
}

// True means that the list held something, not that it was paid: with three records that are all
// refused, the sync still runs, no popup appears and the answer is true.
bool reward_manager::take_using_event(const reward_list* in_vec, const std::string& in_title, bool in_need_show_popup) {
  if (!in_vec || in_vec->empty()) return false;
  reward_list granted;
  // A null or refused record is passed over and the rest are still paid.
  for (const auto& r : *in_vec)
    if (r && take_using_data(r.get(), true, true)) granted.push_back(r);
  ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  // The popup lists what was received: a refused reward (a skill already learned, a
  // full box inventory) is not shown as received.
  if (in_need_show_popup && !granted.empty()) show_result(in_title, granted);
  return true;
}

bool reward_manager::make_reward(int32_t in_type, int32_t in_index, double in_value, reward_list* out_vec) const {
  // Refused input leaves the list untouched; a value of 0 is refused like a negative one.
  if (in_type < 0 || in_value <= 0 || !out_vec) return false;
  // Goods paid one per record (their descriptor says single_good) are listed one per record:
  // adding their values would pay one where several were given.
  const auto* type = reward_type_registry::find(in_type);
  // A type without a descriptor is merged like an amount, since only single_good turns merging
  // off.
  if (!type || !type->single_good)
    for (auto& r : *out_vec)
      if (r && r->type() == in_type && r->index() == in_index && !r->additional_data().has_value()) {
        // With 50 already listed for the same type and index, adding 30 turns that record into 80
        // and the list keeps its length. The record is changed in place, so other holders of the
        // pointer see 80 too.
        r->set_value(r->value() + in_value);
        return true;
      }
  // Reached for single goods, and for amounts when no record matches or the matching ones carry a
  // prepared item.
  out_vec->push_back(std::make_shared<reward_data>(in_type, in_index, in_value));
  return true;
}

std::string reward_manager::str_reward(int32_t in_type, int32_t in_index, double in_value) const {
  return util_str_->str_reward(in_type, in_index, in_value);
}

std::string reward_manager::str_reward_using_data(const reward_data* in_data) const {
  return in_data ? str_reward(in_data->type(), in_data->index(), in_data->value()) : "";
}

bool reward_manager::show_notice(int32_t in_type, int32_t in_index, double in_value) const {
  const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const std::string msg =
      lang.fill(lang.get_text_using_str("REWARD_TAKE_NOTICE"), {str_reward(in_type, in_index, in_value)});
  return ::vesk::logic::notice::notice_manager::getInstance().show_notice(msg, false);
}

bool reward_manager::show_notice_using_data(const reward_data* in_data) const {
  // The null test comes first, so a missing record shows nothing and answers false.
  return in_data && show_notice(in_data->type(), in_data->index(), in_data->value());
}

// Null when the type has no descriptor or its descriptor gives no icon name.
std::shared_ptr<platform::texture> reward_manager::get_texture(int32_t in_type, int32_t in_index) const {
  return util_pic_->get_texture(in_type, in_index);
}
std::shared_ptr<platform::texture> reward_manager::get_texture_berry(int32_t in_berry_type) const {
  return util_pic_->get_texture_berry(in_berry_type);
}
std::shared_ptr<platform::texture> reward_manager::get_texture_berry_ingame(int32_t in_berry_type) const {
  return util_pic_->get_texture_berry_ingame(in_berry_type);
}
std::shared_ptr<platform::texture> reward_manager::get_texture_ingame(int32_t in_type) const {
  return util_pic_->get_texture_ingame(in_type);
}
// Answers only the path; loading the picture is left to the caller.
std::string reward_manager::get_path(int32_t in_type, int32_t in_index) const {
  return util_pic_->get_path(in_type, in_index);
}

std::optional<reward_detail_window> reward_manager::detail_window(int32_t in_type, int32_t in_index, int32_t in_value,
                                                                  const std::any& in_additional_data) const {
  return util_popup_->detail_window(in_type, in_index, in_value, in_additional_data);
}
// The value is a whole number here while grants carry a double, so a caller that passes a double
// loses the fraction.
bool reward_manager::show_detail_popup(int32_t in_type, int32_t in_index, int32_t in_value,
                                       const std::any& in_additional_data) const {
  return util_popup_->show_detail_popup(in_type, in_index, in_value, in_additional_data);
}
bool reward_manager::show_detail_popup_ingredient(int32_t in_type) const {
  return util_popup_->show_detail_popup_ingredient(in_type);
}
bool reward_manager::show_detail_popup_equipment(int32_t in_index, const std::any& in_info, bool in_need_ani,
                                                 bool in_is_take, bool in_is_enable_equip, int32_t in_pick_grade_type,
                                                 int32_t in_pick_equipment_type) const {
  return util_popup_->show_detail_popup_equipment(in_index, in_info, in_need_ani, in_is_take, in_is_enable_equip,
                                                  in_pick_grade_type, in_pick_equipment_type);
}
bool reward_manager::show_detail_popup_ring_pet(int32_t in_index, const std::any& in_info, bool in_need_ani,
                                                bool in_is_take, bool in_is_enable_equip) const {
  return util_popup_->show_detail_popup_ring_pet(in_index, in_info, in_need_ani, in_is_take, in_is_enable_equip);
}

// Only sends the event: no listener's answer comes back, so true does not say that a reward
// appeared.
bool reward_manager::dispatch_make_reward(int32_t in_type, int32_t in_index, double in_value, double in_src_x,
                                          double in_src_y, double in_offset, bool in_is_ad_reward) {
  // Listeners find the fields by these keys, so a key renamed here must be renamed there too.
  dispatch_event_with(EVENT_MAKE_REWARD, nlohmann::json{{"type", in_type},
                                                        {"index", in_index},
                                                        {"value", in_value},
                                                        {"src_x", in_src_x},
                                                        {"src_y", in_src_y},
                                                        {"offset", in_offset},
                                                        {"is_ad_reward", in_is_ad_reward}});
  return true;
}

bool reward_manager::dispatch_make_reward_gold(double in_src_x, double in_src_y, int32_t in_count,
                                               double in_value_offset) {
  // A count of 0 or less sends no event, so listeners get a count of at least 1.
  if (in_count < 1) return false;
  dispatch_event_with(
      EVENT_MAKE_REWARD_GOLD,
      nlohmann::json{{"src_x", in_src_x}, {"src_y", in_src_y}, {"count", in_count}, {"value_offset", in_value_offset}});
  return true;
}

bool reward_manager::show_result(const std::string& in_title, const reward_list& in_vec) const {
  if (in_vec.empty()) return false;
  // The records themselves go to the popup, prepared items and all, not rows rebuilt from
  // their type, index and value.
  ::vesk::ui::popups::reward_result::reward_result::argument arg{in_title, {}};
  // Room for the whole input; null records are left out below, so fewer entries may be filled.
  arg.reward.reserve(in_vec.size());
  for (const auto& r : in_vec)
    if (r) arg.reward.emplace_back(r);
  // std::any gives its content back only under the exact type stored, so the popup has to read it
  // as reward_result::argument.
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_REWARD_RESULT,
                                                                   std::any(std::move(arg)));
}

}  // namespace vesk::obj::reward::logic
