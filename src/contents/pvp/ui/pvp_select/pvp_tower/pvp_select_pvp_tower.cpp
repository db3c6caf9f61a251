/*
 * Sets up the tower tab on top of dungeon_tab, which gets the stage id and the two sub tabs from
 * the constructor. init builds the widgets without their changing texts, and set_info later fills
 * in the title, the party and the state of the enter button. Showing the tab and asking for a
 * match both go through the tower's connection manager, whose results are ignored here.
 */
#include "contents/pvp/ui/pvp_select/pvp_tower/pvp_select_pvp_tower.h"

#include <string>
#include <utility>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/api/party_screens.h"
#include "contents/pvp/logic/pvp_tower_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/pvp_select_pvp_normal.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "contents/pvp/ui/pvp_select/pvp_tower/tab/tab_list.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_tower {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using tower = ::vesk::contents::pvp::logic::pvp_tower_connect_manager;
using arena = ::vesk::contents::pvp::ui::pvp_select::pvp_normal::pvp_select_pvp_normal;

pvp_select_pvp_tower::pvp_select_pvp_tower(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : dungeon_tab(in_type, std::move(in_atlas), common_lib::stage::stage_enum::ID_DUNGEON_PVP_TOWER,
                  {{tab::tab_list::TAB_RANKING, lang_enum::RANKING}, {tab::tab_list::TAB_RECORD, lang_enum::RECORD}},
                  false) {}

std::shared_ptr<pvp_select_pvp_tower> pvp_select_pvp_tower::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_select_pvp_tower>(in_type, in_atlas);
  out->construct();
  return out;
}

void pvp_select_pvp_tower::init() {
  // Without an atlas no widget is built, which is why set_info checks the party and the button
  // before using them.
  if (!atlas_) return;
  std::weak_ptr<pvp_select_pvp_tower> weak = std::static_pointer_cast<pvp_select_pvp_tower>(shared_from_this());
  init_top();
  txt_desc_ = kit::init_text(this, 20, 250, 680, 50, 16, 0xCCCCCC, texts::font(), "left", "top", true);
  init_party();
  // The caption starts empty because set_info picks it from whether entry is open. The weak
  // reference keeps the button's callback from owning the tab that owns the button.
  init_enter_btn("", platform::weak_call(weak, [](pvp_select_pvp_tower& in_self) { in_self.on_enter(); }));
  init_help_btn();
  if (btn_help_) btn_help_->set_text_halign("right");
}

void pvp_select_pvp_tower::show() {
  dungeon_tab::show();
  (void)tower::getInstance().pvp_end("-1", ::vesk::logic::game::save_data::getInstance().pvp_result_reserved());
}

// The argument is unused: everything shown is read afresh from the arena, the party and the entry
// check, so a repeated call brings the tab up to date.
bool pvp_select_pvp_tower::set_info(const std::any&) {
  kit::set_text(txt_title_.get(), arena::title_text());
  if (party_) (void)party_->refresh();
  if (btn_enter_) {
    const bool open =
        ::vesk::contents::dungeon::api::parties().is_enable_enter(common_lib::stage::stage_enum::ID_DUNGEON_PVP_TOWER);
    btn_enter_->set_text(pvp_select_util::text(open ? lang_enum::ENTER_GAME : lang_enum::ENTER_NOT_ENABLE));
    // Closed entry is shown by the other caption and half opacity; the click handler set in init
    // is not changed here.
    btn_enter_->set_alpha(open ? 1.0F : 0.5F);
  }
  select_first();
  return true;
}

void pvp_select_pvp_tower::ask_match() { (void)tower::getInstance().enable_get(); }

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_tower
