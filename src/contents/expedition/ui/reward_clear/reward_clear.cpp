/*
 * Shows the popup for one beaten expedition boss and, when it closes, moves the chain of clears
 * on. init_contents() lays out the widgets, and show() stores the holding and fills them from it,
 * the dungeon service and the expedition and monster data. The reward was granted before the popup
 * was asked for, so nothing here pays. Hiding leaves the dungeon's stage if that is the one on
 * screen, then asks for the next dead boss, which may bring up another popup of this kind.
 */
#include "contents/expedition/ui/reward_clear/reward_clear.h"

#include <string>

#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/api/expedition_records.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/data/expedition_data.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/expedition/ui/pic_reward/pic_reward.h"
#include "loading/loading_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/common/pic/pic.h"
#include "ui/common/screen_kit.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::expedition::ui::reward_clear {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
std::string clear_popup_text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
// Side lengths in the window's units: the reward's slot frame and the boss portrait.
constexpr double CLEAR_SLOT = 100;
constexpr double CLEAR_BOSS = 85;
}  // namespace

reward_clear::reward_clear(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void reward_clear::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The popup kind registered at the end names the same atlas file and folder, so the two places
  // must change together.
  make_atlas("expedition_reward_clear", "contents/expedition_reward_clear/");
}

void reward_clear::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  img_line_top_ = texts::init_fitted(g, atlas_, "line", 18, 62, WIDTH - 36, 2);
  pic_boss_ = ::vesk::ui::common::pic::pic::create();
  pic_boss_->set_pic_width(CLEAR_BOSS);
  pic_boss_->set_pic_height(CLEAR_BOSS);
  // The portrait and the slot sit 20 to either side of the middle. With WIDTH 560 the portrait
  // runs from 175 to 260 and the slot starts at 300.
  pic_boss_->set_position(static_cast<float>(WIDTH / 2 - 20 - CLEAR_BOSS), 84);
  g->add_child(pic_boss_);
  // The label is 40 wider than the portrait and starts 20 further left, so both share a centre:
  // 155 to 280 against 175 to 260, each centred on 217.5.
  txt_level_ =
      kit::init_text(g, WIDTH / 2 - 40 - CLEAR_BOSS, 172, CLEAR_BOSS + 40, 26, 18, 0xFFFF99, font, "center", "center");
  // Without an atlas the picture is created with no frame, which is why the frame is tested before
  // it is fitted.
  pic_reward_ = pic_reward::pic_reward::create(atlas_ ? atlas_->get_texture("slot") : nullptr);
  pic_reward_->set_position(static_cast<float>(WIDTH / 2 + 20), 78);
  // Fitted before any picture is set, because the centring in pic_reward measures the frame.
  if (pic_reward_->img_frame()) texts::fit_placeholder(pic_reward_->img_frame().get(), atlas_, CLEAR_SLOT, CLEAR_SLOT);
  g->add_child(pic_reward_);
  txt_reward_ = kit::init_text(g, 20, 206, WIDTH - 40, 30, 20, 0xFFFFFF, font, "center", "center", true);
  img_line_btm_ = texts::init_fitted(g, atlas_, "line", 18, 246, WIDTH - 36, 2);
  txt_desc_ = kit::init_text(g, 20, 258, WIDTH - 40, 60, 16, 0xCCCCCC, font, "center", "center");
  kit::set_text(txt_desc_.get(), clear_popup_text("EXPEDITION_CLEAR_RESULT_DESC"));
  btn_confirm_ = ::vesk::ui::common::screen_kit::confirm_btn(
      g, atlas_, "btn_confirm", clear_popup_text("CONFIRM"),
      platform::weak_call(self<reward_clear>(), &reward_clear::on_confirm), WIDTH, 340);
  complete_init();
}

bool reward_clear::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null instead of throwing, so an argument of another type
  // leaves data_ as it was. If there is no holding at all, refresh_contents() fails and the window
  // hides again.
  if (const auto* d = std::any_cast<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>(&in_arg)) data_ = *d;
  if (!popup::show(in_arg)) return false;
  if (!refresh_contents()) {
    hide(false);
    return false;
  }
  remove_click_event();
  return true;
}

// Fails only without a holding or without the dungeon's expedition row. A missing monster or an
// empty item list just leaves its widgets unfilled: the reward is already paid, so the player
// still gets the notice.
bool reward_clear::refresh_contents() {
  if (!data_) return false;
  const int32_t dungeon = data_->dungeon_index();
  const auto row = logic::expedition_manager::getInstance().get_data(dungeon);
  if (!row) return false;
  // For a boss beaten at level 7, set_clear() has set the stage to 8 before asking for this popup,
  // and 8 - 1 gives the 7 shown in the title and under the portrait.
  auto& dungeons = ::vesk::logic::services::dungeons();
  // The clear has raised the level already: the level shown is the one beaten.
  const std::string level =
      ::vesk::obj::unit::stat::stat_manager::getInstance().str_level(dungeons.get_current_stage(dungeon) - 1);
  kit::set_text(txt_title_.get(), lang_manager::fill(clear_popup_text("EXPEDITION_REWARD_COMPLETE"),
                                                     {level, dungeons.get_name(dungeon)}));
  kit::set_text(txt_level_.get(), level);
  if (const auto monster =
          ::vesk::obj::monster::logic::util::monster_manager::getInstance().get_data(row->monster_index))
    (void)pic_boss_->set_pic_using_url("expedition_reward_clear", monster->profile_path());
  // The reward line names the reward and the closing line stays fixed, both worded for a
  // paid reward and for the gold room's gold banked on the card alike.
  if (!data_->items().empty() && data_->items().front()) {
    // Only the first item is shown; set_clear() pushes a single reward into the holding.
    const auto& reward = *data_->items().front();
    (void)pic_reward_->set_pic(reward.type(), reward.index());
    const std::string desc = kit::str_html_text(
        ::vesk::obj::reward::logic::reward_manager::getInstance().str_reward_using_data(&reward), "00FFFF");
    kit::set_text(txt_reward_.get(), lang_manager::fill(clear_popup_text("REWARD_DESC"), {desc}));
  }
  kit::set_text(txt_desc_.get(), clear_popup_text("EXPEDITION_CLEAR_RESULT_DESC"));
  return true;
}

void reward_clear::on_confirm() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

void reward_clear::onHide() {
  // Hiding may drop the last outside owner of this window, so a local one keeps the object valid
  // until this method ends.
  auto keep = shared_from_this();
  // -1 stands for a window that got no holding; the stage on screen is then left alone.
  const int32_t dungeon = data_ ? data_->dungeon_index() : -1;
  if (dungeon >= 0 &&
      static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id()) == dungeon)
    (void)::vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
  // check_clear_background() does nothing while a popup of this kind shows or waits, so the base
  // class hides this one before the next boss is asked for. Both flags are true because no
  // background step follows here to save the records and send the refresh, as play_background()
  // does for its own call.
  popup::onHide();
  (void)logic::expedition_manager::getInstance().check_clear_background(true, true);
}

// Clears what this class declares; the background, group and atlas come from the base class and
// are not touched here.
void reward_clear::dispose() {
  if (is_disposed()) return;
  img_line_top_ = kit::clear_img(img_line_top_, false);
  img_line_btm_ = kit::clear_img(img_line_btm_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_level_ = kit::clear_text(txt_level_);
  txt_reward_ = kit::clear_text(txt_reward_);
  txt_desc_ = kit::clear_text(txt_desc_);
  pic_boss_ = kit::clear_sprite(pic_boss_);
  pic_reward_ = kit::clear_sprite(pic_reward_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  data_.reset();
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EXPEDITION_REWARD_CLEAR, .make = make_window<reward_clear>,
                  .atlas_file = "expedition_reward_clear", .atlas_folder = "contents/expedition_reward_clear/")

}  // namespace vesk::contents::expedition::ui::reward_clear
