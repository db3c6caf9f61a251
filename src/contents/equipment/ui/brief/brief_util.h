#pragma once
// Parts the equipment brief popups share: their atlas, the close and caption buttons
// (not made when the picture is missing) and the set effect popup they open.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"

namespace vesk::platform {
class button;
struct common_event;
class display_object;
class display_object_container;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::equipment::ui::brief {

struct brief_util {
  static constexpr const char* ATLAS = "hero_card";
  static constexpr const char* ATLAS_FOLDER = "contents/hero_card/";
  static constexpr double BTN_W = 150;
  static constexpr double BTN_H = 46;
  // The windows the briefs' set effect and reinforcement buttons open.
  static constexpr unsigned SET_EFFECT_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_SET_EFFECT;
  static constexpr unsigned REINFORCEMENT_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_REINFORCEMENT;

  using click_fn = std::function<void(const platform::common_event&)>;

  // "btn/btn_close6_24" of the common atlas with its right edge at in_right_x; none
  // without that picture.
  static std::shared_ptr<platform::button> make_close_btn(platform::display_object_container* in_parent, click_fn in_fn,
                                                          double in_right_x, double in_y);
  // A captioned button of the popup's atlas, BTN_W x BTN_H; none without the picture.
  static std::shared_ptr<vesk::ui::util::gpu::text_button> make_caption_btn(
      platform::display_object_container* in_parent, const std::shared_ptr<platform::texture_atlas>& in_atlas,
      const std::string& in_name, const std::string& in_caption, click_fn in_fn, double in_x, double in_y);
  // The names the briefs join their set effect and reinforcement buttons by.
  static constexpr const char* SET_EFFECT_JOIN = "set_effect";
  static constexpr const char* REINFORCEMENT_JOIN = "reinforcement";
  // What a join of SET_EFFECT_OPENS gives the window for the item's record: {equipment_index,
  // set_index: the loadout whose worn pieces it counts, -1 the one in use}, as the equipment
  // manager's show_set_effect does.
  static std::any set_effect_arg(int32_t in_equipment_index, int32_t in_set_index = -1);
  // A join's step that goes on to the window only while in_ok answers true at the tap (a
  // record to show, a window kind built), as the show helpers refuse otherwise.
  static std::function<void(const std::function<void()>&)> only_if(std::function<bool()> in_ok);
  // Whether the record of the index is a SET item.
  static bool is_set_grade(int32_t in_equipment_index);
  // Whether the popup's record asks for the reveal ("need_ani": true).
  static bool need_ani_of(const nlohmann::json& in_record);
  // A record index given bare (int32_t) or as a json number; false, with out_index
  // unchanged, for anything else.
  static bool index_of_arg(const std::any& in_arg, int32_t& out_index);
  // The whole number under in_key of a json record; -1 without one.
  static int32_t int_of(const nlohmann::json& in_record, const char* in_key);
  // The common button sound.
  static void play_button();
  // The choice cards' confirmation of a pick: the common confirm popup titled in_title
  // asking for in_name (in green); in_yes runs on the confirmation.
  static bool confirm_choice(const std::string& in_name, const std::string& in_title, std::function<void()> in_yes);
  // After a confirmed pick: the choice list (in_list_kind) closes, then with the click
  // the card (in_card_kind).
  static void close_choice(unsigned in_list_kind, unsigned in_card_kind);
  // Shows the buttons from clear to opaque over in_seconds on the real-time clock.
  static void fade_in(const std::vector<std::shared_ptr<platform::display_object>>& in_buttons, double in_seconds);
};

}  // namespace vesk::contents::equipment::ui::brief
