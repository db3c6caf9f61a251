/*
 * Gathers the helpers shared by the brief popups: button makers, builders and readers of popup
 * arguments, and small steps for choosing an item. They keep no state of their own and reach the
 * managers through their singletons. The readers report a missing or mistyped value by false or -1
 * instead of throwing.
 */
#include "contents/equipment/ui/brief/brief_util.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/image/image_manager.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::brief {

using kit = ::vesk::ui::util::gpu::util;
using common_lib::image::image_manager;

std::shared_ptr<platform::button> brief_util::make_close_btn(platform::display_object_container* in_parent,
                                                             click_fn in_fn, double in_right_x, double in_y) {
  auto tex =
      image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close6_24");
  // Without the picture there is no button, so the caller has to expect null.
  if (!tex) return nullptr;
  // The caller gives the right edge, not the left: a texture 40 wide with in_right_x 500 is placed
  // at x = 460.
  return kit::init_btn_using_texture(in_parent, tex, nullptr, std::move(in_fn), in_right_x - tex->width(), in_y, true);
}

std::shared_ptr<vesk::ui::util::gpu::text_button> brief_util::make_caption_btn(
    platform::display_object_container* in_parent, const std::shared_ptr<platform::texture_atlas>& in_atlas,
    const std::string& in_name, const std::string& in_caption, click_fn in_fn, double in_x, double in_y) {
  // A missing atlas and an unknown picture name end the same way, with null and nothing added to
  // the parent.
  auto tex = in_atlas ? in_atlas->get_texture(in_name) : nullptr;
  if (!tex) return nullptr;
  // Without the art the stand-in takes the button's own size, so that the caption fits.
  if (in_atlas->is_placeholder()) tex = platform::placeholder::make_texture(in_name, BTN_W, BTN_H);
  auto out = kit::init_text_btn(in_parent, tex, nullptr, true, std::move(in_fn), in_caption, in_x, in_y, 0, 0,
                                tex->width(), tex->height(), 20, 0xFFFFFF);
  // The caption stands in the middle of the button's height.
  if (out) out->set_text_valign("center");
  return out;
}

std::any brief_util::set_effect_arg(int32_t in_equipment_index, int32_t in_set_index) {
  // The braces make a json object with two integer keys. The receiver must cast the any to
  // nlohmann::json, and int_of can then read each key.
  return std::any(nlohmann::json{{"equipment_index", in_equipment_index}, {"set_index", in_set_index}});
}

std::function<void(const std::function<void()>&)> brief_util::only_if(std::function<bool()> in_ok) {
  // The condition is moved into the returned function and asked again at each call, so it sees the
  // state at that moment. An empty condition counts as no and nothing is shown.
  return [ok = std::move(in_ok)](const std::function<void()>& in_show) {
    if (ok && ok()) in_show();
  };
}

// An unknown index gives false, just like a record of another grade.
bool brief_util::is_set_grade(int32_t in_equipment_index) {
  const auto record = logic::equipment_manager::getInstance().get_data(in_equipment_index);
  return record && record->grade() == static_cast<int32_t>(logic::equipment_enum::GRADE_SET);
}

bool brief_util::need_ani_of(const nlohmann::json& in_record) {
  const auto it = in_record.find("need_ani");
  // Only a real boolean true counts. A missing key, a number 1 or a string gives false.
  return it != in_record.end() && it->is_boolean() && it->get<bool>();
}

bool brief_util::index_of_arg(const std::any& in_arg, int32_t& out_index) {
  // The any must hold exactly an int32_t or a json integer, so an unsigned or a json 5.0 is
  // refused. On false out_index is left untouched.
  if (const auto* index = std::any_cast<int32_t>(&in_arg)) {
    out_index = *index;
    return true;
  }
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_number_integer()) {
    out_index = record->get<int32_t>();
    return true;
  }
  return false;
}

int32_t brief_util::int_of(const nlohmann::json& in_record, const char* in_key) {
  const auto it = in_record.find(in_key);
  // A missing key and a value that is not an integer both give -1, which a caller cannot tell from
  // a stored -1.
  return it != in_record.end() && it->is_number_integer() ? it->get<int32_t>() : -1;
}

void brief_util::play_button() { sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON); }

bool brief_util::confirm_choice(const std::string& in_name, const std::string& in_title, std::function<void()> in_yes) {
  // The item name is coloured and set into the question, and in_yes is handed over to the popup.
  // The result is what the popup manager returned for showing it, not the user's answer.
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      screen_text::text("CONFIRM"),
      screen_text::fill(screen_text::text("PET_CHOICE_CONFIRM"), {kit::str_html_text(in_name, "33FF00")}),
      std::move(in_yes), true, in_title);
}

void brief_util::close_choice(unsigned in_list_kind, unsigned in_card_kind) {
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  // The list closes before the click sound, and the card last.
  popups.hide(in_list_kind);
  ::vesk::ui::popups::popups_util::play_click();
  popups.hide(in_card_kind);
}

void brief_util::fade_in(const std::vector<std::shared_ptr<platform::display_object>>& in_buttons, double in_seconds) {
  for (const auto& b : in_buttons) {
    if (!b) continue;
    // Alpha drops to 0 before the button becomes visible, so it does not flash at full strength
    // before the tween raises it to 1. Null entries are skipped, so results of the makers above
    // can be passed unchecked.
    b->set_alpha(0);
    b->set_visible(true);
    platform::juggler::real_time().tween_to(b, in_seconds)->fade_to(1);
  }
}

}  // namespace vesk::contents::equipment::ui::brief
