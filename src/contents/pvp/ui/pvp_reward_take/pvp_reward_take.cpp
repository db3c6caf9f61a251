/*
 * Presents a season reward that was computed elsewhere; nothing here grants or claims it. show
 * stores the JSON values, init_contents builds the window and sets the fixed texts, and refresh
 * formats the amount and the record line. The values may arrive before the controls exist, so they
 * wait in fields until a show that the base accepts. Confirming just hides the popup.
 */
#include "contents/pvp/ui/pvp_reward_take/pvp_reward_take.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/common/screen_kit.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_reward_take {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

}  // namespace

pvp_reward_take::pvp_reward_take(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void pvp_reward_take::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The atlas name and folder match those given to the popup kind at the end; change them
  // together.
  make_atlas("dungeon_time_attack_reward_take", "contents/dungeon_time_attack_reward_take/");
}

// Texts that do not depend on the reward are set here once; the amount and the record line are
// left for refresh.
void pvp_reward_take::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 44, 28, 0xFF6600, font, "center", "center");
  img_line_top_ = texts::init_fitted(g, atlas_, "line", 18, 64, WIDTH - 36, 2);
  // The 80-wide slot is centred: 560 / 2 - 40 puts it at x 240 to 320.
  img_slot_ = texts::init_fitted(g, atlas_, "slot", WIDTH / 2 - 40, 80, 80, 80);
  // The icon comes from the shared textures, not from this popup's atlas. If it is not available
  // the slot stays empty and img_icon_ stays null. Its corner at (250, 90) lies 10 inside the
  // slot's.
  if (auto tex = texts::common_texture("goods/blood_tear"))
    img_icon_ = kit::init_img_using_texture(g, tex, WIDTH / 2 - 30, 90);
  txt_reward_ = kit::init_text(g, 20, 170, WIDTH - 40, 36, 24, 0xFF0000, font, "center", "center");
  img_line_btm_ = texts::init_fitted(g, atlas_, "line", 18, 214, WIDTH - 36, 2);
  txt_record_title_ = kit::init_text(g, 20, 224, WIDTH - 40, 30, 20, 0xFFEE44, font, "center", "center");
  kit::set_text(txt_record_title_.get(), texts::text(lang_enum::PVP_REWARD_RECORD_TITLE));
  txt_record_ = kit::init_text(g, 20, 256, WIDTH - 40, 60, 20, 0xFFFFFF, font, "center", "center");
  txt_help_ = kit::init_text(g, 20, 320, WIDTH - 40, 50, 15, 0xBBBBBB, font, "center", "bottom");
  kit::set_text(txt_help_.get(), texts::text(lang_enum::PVP_REWARD_HELP));
  // Bound weakly, so the button's callback does not form an ownership cycle with the popup that
  // holds the button.
  btn_confirm_ = ::vesk::ui::common::screen_kit::confirm_btn(
      g, atlas_, "btn_confirm", texts::text(lang_enum::CONFIRM),
      platform::weak_call(self<pvp_reward_take>(), &pvp_reward_take::on_confirm), WIDTH, 380);
  kit::set_text(txt_title_.get(), texts::text(lang_enum::PVP_REWARD_TITLE));
  // Called after the last control is in place, as refresh uses them without checking each one.
  complete_init();
}

bool pvp_reward_take::show(const std::any& in_arg) {
  // Kept before the base show: the first real show comes later, without the argument.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_object()) {
    // Keys that are absent take these defaults: 0 for the reward, -1 for the rest. Anything but a
    // JSON object, such as the empty default argument, keeps what an earlier call stored.
    reward_ = j->value("reward", 0.0);
    score_ = j->value("score", -1);
    rank_ = j->value("rank", -1);
    win_ = j->value("win", -1);
    lose_ = j->value("lose", -1);
  }
  // A declined show ends here with the values already kept; refresh follows only a successful one.
  if (!popup::show(in_arg)) return false;
  refresh();
  remove_click_event();
  return true;
}

// Safe to repeat, since it derives both texts from the fields alone. It returns false before
// init_contents has made the reward field and after dispose.
bool pvp_reward_take::refresh() {
  if (!txt_reward_ || is_disposed()) return false;
  // The reward arrives as a double and is rounded to a whole number, halves away from zero: 2.5
  // becomes 3. NaN and infinity are replaced by 0 first, because llround has no defined result for
  // them.
  const auto reward = static_cast<long long>(std::llround(std::isfinite(reward_) ? reward_ : 0));
  kit::set_text(txt_reward_.get(),
                lang_manager::fill("{0} {1}", {texts::text(lang_enum::BLOOD_TEAR), texts::thousands(reward)}));
  // The order of the values must match the placeholders of the language text: score, rank, fights,
  // wins, losses. With 12 wins and 8 losses the last three are "20", "12" and "8". The sum is
  // widened to long long first, so two large 32-bit counts cannot overflow.
  kit::set_text(txt_record_.get(), lang_manager::fill(texts::text(lang_enum::PVP_REWARD_RECORD),
                                                      {texts::thousands(score_), texts::thousands(rank_),
                                                       std::to_string(static_cast<long long>(win_) + lose_),
                                                       std::to_string(win_), std::to_string(lose_)}));
  return true;
}

// Passes did_click_ along so that a second press does not hide the popup again.
void pvp_reward_take::on_confirm() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

// The controls declared by this class go first and the base popup last; the early return makes a
// repeated call do nothing.
void pvp_reward_take::dispose() {
  if (is_disposed()) return;
  img_line_top_ = kit::clear_img(img_line_top_, false);
  img_line_btm_ = kit::clear_img(img_line_btm_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_reward_ = kit::clear_text(txt_reward_);
  txt_record_title_ = kit::clear_text(txt_record_title_);
  txt_record_ = kit::clear_text(txt_record_);
  txt_help_ = kit::clear_text(txt_help_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PVP_REWARD_TAKE, .make = make_window<pvp_reward_take>, .layer = 18,
                  .atlas_file = "dungeon_time_attack_reward_take",
                  .atlas_folder = "contents/dungeon_time_attack_reward_take/")

}  // namespace vesk::contents::pvp::ui::pvp_reward_take
