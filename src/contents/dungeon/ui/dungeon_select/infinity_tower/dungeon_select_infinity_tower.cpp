/*
 * Builds the tower page and keeps its entry state in step with the dungeon managers. init lays out
 * the picture, texts, party, enter button and berry box; init_etc then gives the box its list.
 * After that, set_info redraws the party, the button and the condition, while refresh touches the
 * berry list alone. A tap on the button goes to on_enter, which checks the entry rules again by
 * itself before leaving for the tower.
 */
#include "contents/dungeon/ui/dungeon_select/infinity_tower/dungeon_select_infinity_tower.h"

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/berry_inven.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

std::shared_ptr<dungeon_select_infinity_tower> dungeon_select_infinity_tower::create(
    int in_type, std::shared_ptr<platform::texture_atlas> in_atlas) {
  // The node must already be held by a shared_ptr when init runs, because init calls
  // shared_from_this for the button's handler; this is why building is kept out of the
  // constructor.
  auto out = platform::make_node<dungeon_select_infinity_tower>(in_type, std::move(in_atlas));
  out->construct();
  return out;
}

void dungeon_select_infinity_tower::init() {
  auto& records = logic::dungeon_info_manager::getInstance();
  const std::string font = texts::font();
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(700);
  pic_->set_pic_height(280);
  pic_->set_position(10, 10);
  add_child(pic_);
  pic_->set_pic_using_url("dungeon", ::vesk::conf::cdnurl() + "images/full_img/dungeon/" +
                                         std::to_string(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER) +
                                         ".jpg");
  txt_title_ = kit::init_text(this, 20, 296, 680, 40, 26, 0xFFFFFF, font, "left", "center", true);
  // The fills are nested: the inner one puts the floor, say 12, into the floor text, green colours
  // that piece, and the outer one sets it behind the tower's name.
  kit::set_text(txt_title_.get(),
                lang_manager::fill("{0} {1}", {dungeon_select_util::text(lang_enum::INFINITY_TOWER),
                                               dungeon_select_util::green(lang_manager::fill(
                                                   dungeon_select_util::text(lang_enum::FLOOR_ING),
                                                   {std::to_string(records.get_current_stage(
                                                       common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER))}))}));
  txt_desc_ = kit::init_text(this, 20, 338, 680, 60, 16, 0xCCCCCC, font, "left", "top", true);
  kit::set_text(txt_desc_.get(),
                lang_manager::fill(dungeon_select_util::text(lang_enum::INFINITY_TOWER_DESC),
                                   {dungeon_select_util::green(dungeon_select_util::text(lang_enum::BERRY))}));
  txt_condition_ = kit::init_text(this, 20, 396, 680, 24, 16, 0xFF4040, font, "left", "center");
  party_ = obj::party_overview::party_overview::create(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER, atlas_,
                                                       "btn_party_20", {});
  party_->set_join(PARTY_JOIN);
  party_->set_position(0, 420);
  add_child(party_);
  // Without an atlas or this texture no button is made, so btn_enter_ stays null and
  // refresh_btn_enter returns false.
  if (auto tex = atlas_ ? atlas_->get_texture("type1/btn_enter") : nullptr) {
    // The handler holds the page weakly. A strong pointer would form a cycle, page to button to
    // handler to page, and keep the page alive.
    std::weak_ptr<dungeon_select_infinity_tower> weak =
        std::static_pointer_cast<dungeon_select_infinity_tower>(shared_from_this());
    btn_enter_ = kit::init_text_btn(
        this, tex, nullptr, true,
        platform::weak_call(
            weak, [](dungeon_select_infinity_tower& in_self, const platform::common_event&) { in_self.on_enter(); }),
        "", 470, 430, 0, 22, 240, 36, 22, 0xFFFFFF);
    texts::fit_placeholder(btn_enter_->btn().get(), atlas_, 240, 80);
  }
  berry_inven_ = berry_inven::berry_inven::create(atlas_);
  berry_inven_->set_position(735, 10);
  add_child(berry_inven_);
}

// Needs the box that init makes; the pointer is used without a check.
void dungeon_select_infinity_tower::init_etc() { berry_inven_->init_list(); }

bool dungeon_select_infinity_tower::refresh() { return berry_inven_ && berry_inven_->refresh(); }

// The argument is ignored: the state is read from the managers on each call, so callers may pass
// anything.
bool dungeon_select_infinity_tower::set_info(const std::any&) {
  if (party_) party_->refresh();
  refresh_btn_enter();
  refresh_condition();
  return true;
}

bool dungeon_select_infinity_tower::refresh_btn_enter() {
  if (!btn_enter_) return false;
  // Two separate conditions: the dungeon is open at all, and the player may enter it. The second
  // is asked only when the first holds.
  const bool built = dungeon_select_util::is_open(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER);
  const bool open = built && logic::dungeon_manager::getInstance().is_enable_enter(
                                 common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER);
  // The order of the cases matters. A dungeon that is not open gets its own text even though open
  // is false too; only then do the enter text, with the current floor, and the refusal text come
  // into question.
  btn_enter_->set_text(
      !built ? dungeon_select_util::not_open_text()
      : open ? lang_manager::fill(dungeon_select_util::text(lang_enum::INFINITY_TOWER_ENTER),
                                  {std::to_string(logic::dungeon_info_manager::getInstance().get_current_stage(
                                      common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER))})
             : dungeon_select_util::text(lang_enum::ENTER_NOT_ENABLE));
  // This only dims the button. It still takes taps, and on_enter is what turns them down.
  btn_enter_->set_alpha(open ? 1.0F : 0.5F);
  return true;
}

bool dungeon_select_infinity_tower::refresh_condition() {
  const int32_t level = logic::dungeon_info_manager::getInstance().get_enter_enable_stage_lv(
      common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER);
  // The line needs both a closed entrance and a level to name. Closed with level 30 shows the text
  // with "30"; closed with level 0 shows nothing, as does an open entrance.
  const bool show = !logic::dungeon_manager::getInstance().is_enable_enter(
                        common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER) &&
                    level >= 1;
  kit::set_text(
      txt_condition_.get(),
      show ? lang_manager::fill(dungeon_select_util::text(lang_enum::DUNGEON_NOT_ENABLE2), {std::to_string(level)})
           : "");
  kit::set_visible(txt_condition_.get(), show);
  return true;
}

void dungeon_select_infinity_tower::on_enter() {
  // The flag is set only after all the checks pass, so a refused tap leaves the button usable for
  // a later try.
  if (did_click_ || is_disposed() ||
      !dungeon_select_util::can_enter_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER))
    return;
  // Set before entering, so further taps on this page cannot start the tower a second time.
  did_click_ = true;
  texts::play_click();
  dungeon_select_util::enter(::vesk::logic::game::game_enum::GAME_TYPE_DUNGEON_INFINITY_TOWER);
}

void dungeon_select_infinity_tower::dispose() {
  // Makes repeated calls harmless; the page's own parts go first and the base last.
  if (is_disposed()) return;
  pic_ = kit::clear_sprite(pic_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_condition_ = kit::clear_text(txt_condition_);
  btn_enter_ = kit::clear_text_btn(btn_enter_);
  party_ = kit::clear_sprite(party_);
  berry_inven_ = kit::clear_sprite(berry_inven_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower
