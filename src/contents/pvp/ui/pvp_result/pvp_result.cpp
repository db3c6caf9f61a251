/*
 * Shows the outcome of one arena fight. show copies the JSON argument into fields, the base popup
 * decides whether the window can appear yet, and refresh turns the fields into texts once
 * init_contents has created the controls. Win or loss is not passed in: it follows from the sign
 * of the score change and picks both wording and colour. Confirming hides the popup, and the hide
 * hook is where the battle is left.
 */
#include "contents/pvp/ui/pvp_result/pvp_result.h"

#include <nlohmann/json.hpp>

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/ui/pvp_result/obj/pvp_result_rank.h"
#include "loading/loading_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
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

namespace vesk::contents::pvp::ui::pvp_result {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

constexpr uint32_t COLOR_WIN = 0x00FFFF;
constexpr uint32_t COLOR_LOSE = 0xFF0000;

}  // namespace

pvp_result::pvp_result(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void pvp_result::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // Names the same atlas file and folder as the popup kind registered at the end; keep the two in
  // step.
  make_atlas("dungeon_time_attack_result", "contents/dungeon_time_attack_result/");
}

// Creates the controls with layout only. The texts that depend on the result stay empty until
// refresh, while the confirm caption is fixed here.
void pvp_result::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 30, 14, WIDTH - 60, 40, 24, 0xFFFFFF, font, "left", "center");
  img_line_top_ = texts::init_fitted(g, atlas_, "line", 18, 60, WIDTH - 36, 2);
  txt_result_ = kit::init_text(g, 20, 74, WIDTH - 40, 66, 52, COLOR_WIN, font, "center", "center");
  txt_desc_ = kit::init_text(g, 20, 144, WIDTH - 40, 34, 20, COLOR_WIN, font, "center", "center");
  txt_time_up_ = kit::init_text(g, 20, 180, WIDTH - 40, 30, 16, 0xDDDDDD, font, "center", "center");
  rank_ = obj::pvp_result_rank::create(atlas_);
  // Centres the row: (620 - 560) / 2 = 30 on each side.
  rank_->set_position(static_cast<float>((WIDTH - obj::pvp_result_rank::WIDTH) / 2), 220);
  g->add_child(rank_);
  img_line_btm_ = texts::init_fitted(g, atlas_, "line", 18, 300, WIDTH - 36, 2);
  // The callback holds the popup weakly, so the button, which the popup owns, does not keep its
  // owner alive.
  btn_confirm_ = ::vesk::ui::common::screen_kit::confirm_btn(
      g, atlas_, "btn_exit", texts::text(lang_enum::CONFIRM),
      platform::weak_call(self<pvp_result>(), &pvp_result::on_confirm), WIDTH, 330);
  // Comes last, when every control that refresh writes to exists.
  complete_init();
}

bool pvp_result::show(const std::any& in_arg) {
  // Kept before the base show: the first real show comes later, without the argument.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_object()) {
    // A missing key falls back to its default, so an object without "score_diff" stores -1 and is
    // shown as a loss. An argument that is not a JSON object leaves the earlier values untouched.
    score_ = j->value("score", -1);
    score_diff_ = j->value("score_diff", -1);
    rank_value_ = j->value("rank", -1);
    enemy_name_ = j->value("enemy_name", std::string());
    is_time_up_ = j->value("time_up", false);
  }
  // When the base show declines, the values stay in the fields for the later call, and no control
  // is touched.
  if (!popup::show(in_arg)) return false;
  refresh();
  remove_click_event();
  return true;
}

// Rewrites every variable text from the stored fields, so it can run repeatedly. The title field
// stands for the whole layout: while it is null, init_contents has not built the controls yet and
// there is nothing to fill.
bool pvp_result::refresh() {
  if (!txt_title_ || is_disposed()) return false;
  // Only a positive change is a win: 21 gives the winning words in cyan, while 0 and -15 both give
  // the losing words in red.
  const bool win = score_diff_ > 0;
  const std::string& word = texts::text(win ? lang_enum::WIN : lang_enum::LOSE);
  const uint32_t color = win ? COLOR_WIN : COLOR_LOSE;
  // The same win or lose word goes into the title here and into the description below.
  kit::set_text(txt_title_.get(), lang_manager::fill(texts::text(lang_enum::PVP_RESULT), {word}));
  txt_result_->set_color(color);
  kit::set_text(txt_result_.get(), texts::text(win ? lang_enum::YOU_WIN : lang_enum::YOU_LOSE));
  txt_desc_->set_color(color);
  // Without an opponent's name the sentence would have a gap, so the whole line is blanked.
  kit::set_text(txt_desc_.get(), enemy_name_.empty()
                                     ? ""
                                     : lang_manager::fill(texts::text(lang_enum::PVP_RESULT2), {enemy_name_, word}));
  // Writes an empty string rather than skipping the call, so a note from an earlier refresh does
  // not remain.
  kit::set_text(txt_time_up_.get(), is_time_up_ ? texts::text(lang_enum::PVP_RESULT_TIME_UP) : "");
  // The player's own row, marked as the arena window marks it; on the desktop there is no
  // platform name, and the mark alone still says whose row it is.
  const std::string name = ::vesk::contents::pvp::logic::pvp_connect_manager::safe_name(
                               ::vesk::logic::user::user_data::getInstance().platform_user_name()) +
                           "(" + texts::text(lang_enum::ME) + ")";
  rank_->set_info(name, rank_value_, score_, score_diff_);
  return true;
}

// did_click_ is handed to hide_once so that repeated presses close the popup a single time.
void pvp_result::on_confirm() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

void pvp_result::onHide() {
  // Holds a reference to this popup until the function ends. Leaving the battle may drop other
  // owners, and the base onHide still needs a live object afterwards.
  auto keep = shared_from_this();
  // Inside a battle this leaves for the world; elsewhere nobody listens.
  (void)::vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
  popup::onHide();
}

// Releases the controls this class declares, then lets the base dispose the rest. The early return
// covers a second call.
void pvp_result::dispose() {
  if (is_disposed()) return;
  img_line_top_ = kit::clear_img(img_line_top_, false);
  img_line_btm_ = kit::clear_img(img_line_btm_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_result_ = kit::clear_text(txt_result_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_time_up_ = kit::clear_text(txt_time_up_);
  rank_ = kit::clear_sprite(rank_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PVP_RESULT, .make = make_window<pvp_result>, .layer = 7,
                  .atlas_file = "dungeon_time_attack_result", .atlas_folder = "contents/dungeon_time_attack_result/")

}  // namespace vesk::contents::pvp::ui::pvp_result
