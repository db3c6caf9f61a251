/*
 * Builds a notice with a title, a record, a reward and a confirm button, and fills it from a JSON
 * argument. init requests the atlas and init_contents lays out the sprites and texts in a fixed
 * 560 x 440 frame. show stores the argument in record_ and reward_value_ before the base popup
 * opens, and refresh then turns those two fields into text. The confirm button leads through
 * on_confirm to the shared hide helper, and dispose drops the texts and puts both fields back to
 * their defaults.
 */
#include "contents/dungeon/ui/dungeon_time_attack_reward_take/dungeon_time_attack_reward_take.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward_take {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using select_util = dungeon_select::dungeon_select_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

dungeon_time_attack_reward_take::dungeon_time_attack_reward_take(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void dungeon_time_attack_reward_take::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The popup kind registered at the end of the file names the same atlas file and folder, so a
  // renamed atlas has to be changed in both places.
  make_atlas("dungeon_time_attack_reward_take", "contents/dungeon_time_attack_reward_take/");
}

void dungeon_time_attack_reward_take::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 16, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  (void)select_util::img(g, atlas_, "line", 18, 66, WIDTH - 36, 2);
  (void)select_util::img(g, atlas_, "pic", (WIDTH - 120) / 2, 76, 120, 90);
  txt_record_ = kit::init_text(g, 20, 170, WIDTH - 40, 40, 28, 0xFFD200, font, "center", "center");
  (void)select_util::img(g, atlas_, "slot", (WIDTH - 80) / 2, 214, 80, 80);
  // The goods icon comes from the shop service and may be absent; the slot then stays empty and
  // the rest is still built. The 80 px slot starts at x 240, y 214 and the 64 px icon at x 248, y
  // 222, which leaves an even 8 px border.
  if (auto icon = ::vesk::logic::services::shop().get_goods_tex(PAY_TYPE_REBIRTH_POINT)) {
    if (auto img = kit::init_img_using_texture(g, icon, (WIDTH - 64) / 2, 222)) {
      img->set_width(64);
      img->set_height(64);
    }
  }
  txt_reward_ = kit::init_text(g, 20, 298, WIDTH - 40, 30, 22, 0xFFFFFF, font, "center", "center");
  (void)select_util::img(g, atlas_, "line", 18, 332, WIDTH - 36, 2);
  txt_help_ = kit::init_text(g, 20, 336, WIDTH - 40, 26, 16, 0xCCCCCC, font, "center", "center");
  // This text depends on no argument, so it is set once here, while refresh writes the other three
  // on show.
  kit::set_text(txt_help_.get(), select_util::text(lang_enum::DUNGEON_TIME_ATTACK_REWARD_TAKE_HELP));
  // The popup owns the button and the button owns its callback, so the callback gets a weak
  // pointer; a shared one would form a cycle and keep the popup alive.
  std::weak_ptr<dungeon_time_attack_reward_take> weak = self<dungeon_time_attack_reward_take>();
  auto tex = atlas_ ? atlas_->get_texture("btn_confirm") : nullptr;
  // A plain 200 x 56 block stands in when the atlas or its button picture is missing, so there is
  // still a button to close the popup with.
  if (!tex) tex = kit::solid_texture(200, 56, 0x3A6EA5);
  btn_confirm_ = kit::init_text_btn(
      g, tex, nullptr, true,
      platform::weak_call(
          weak, [](dungeon_time_attack_reward_take& in_self, const platform::common_event&) { in_self.on_confirm(); }),
      select_util::text(lang_enum::CONFIRM), (WIDTH - 200) / 2, 368, 0, 0, 200, 56, 22, 0xFFFFFF);
  texts::fit_placeholder(btn_confirm_->btn().get(), atlas_, 200, 56);
  btn_confirm_->set_text_valign("center");
  complete_init();
}

bool dungeon_time_attack_reward_take::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null for another type instead of throwing, so an empty
  // argument leaves the stored values as they were. Given an object, both fields are overwritten:
  // a missing or non-numeric entry becomes -1 or 0 and does not keep the value of an earlier show.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_object()) {
    const auto r = j->find("record");
    record_ = r != j->end() && r->is_number() ? r->get<int>() : -1;
    const auto v = j->find("reward_value");
    reward_value_ = v != j->end() && v->is_number() ? v->get<double>() : 0;
  }
  if (!popup::show(in_arg)) return false;
  (void)refresh();
  remove_click_event();
  return true;
}

bool dungeon_time_attack_reward_take::refresh() {
  // init_contents creates the texts together, so the title stands for all of them: without it
  // there is nothing to write to. show ignores this false and still reports success.
  if (!txt_title_) return false;
  const std::string name =
      logic::dungeon_info_manager::getInstance().get_name(common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK);
  kit::set_text(txt_title_.get(),
                lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_REWARD_TAKE_TITLE), {name}));
  kit::set_text(txt_record_.get(), lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_RECORD),
                                                      {std::to_string(record_)}));
  // Adding 0.5 before floor rounds to the nearest whole point, halves upward: 1234.4 gives 1234
  // and 1234.5 gives 1235.
  kit::set_text(txt_reward_.get(), select_util::text(lang_enum::REBIRTH_POINT) + " " +
                                       texts::thousands(static_cast<long long>(std::floor(reward_value_ + 0.5))));
  return true;
}

void dungeon_time_attack_reward_take::on_confirm() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

void dungeon_time_attack_reward_take::dispose() {
  // A repeated dispose ends here, so the texts are cleared and the base is torn down once.
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  txt_record_ = kit::clear_text(txt_record_);
  txt_reward_ = kit::clear_text(txt_reward_);
  txt_help_ = kit::clear_text(txt_help_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  record_ = -1;
  reward_value_ = 0;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_TIME_ATTACK_REWARD_TAKE, .make = make_window<dungeon_time_attack_reward_take>,
                  .layer = 18, .atlas_file = "dungeon_time_attack_reward_take",
                  .atlas_folder = "contents/dungeon_time_attack_reward_take/")

}  // namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward_take
