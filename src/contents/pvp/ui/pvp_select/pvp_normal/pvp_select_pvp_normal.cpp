/*
 * Runs the arena tab: it builds the widgets, fills them from the PvP managers and decides which of
 * two overlapping entry buttons is shown. init creates everything once, set_info refreshes it all,
 * and between those calls two listeners keep the title lines and the buttons current. The widgets
 * keep no figures of their own here, since each refresh reads the singletons again. Showing the
 * tab also sends requests to the server, and set_info may upload copied loadouts.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/pvp_select_pvp_normal.h"

#include <cmath>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/dungeon/api/party_screens.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/btn_direct_enter.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/free_count/free_count.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/hero_setting.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/ranking/pvp_normal_ranking.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/score_tabs.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/tab/tab_list.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "logic/services/skill_service.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using cooltime = ::vesk::contents::pvp::logic::cooltime::pvp_cooltime_manager;
using connect = ::vesk::contents::pvp::logic::pvp_connect_manager;
using ::vesk::contents::pvp::logic::pvp_enum;
using ::vesk::contents::pvp::logic::pvp_manager;

namespace {
// The part of the opponent's blood tears a win takes, as a ratio.
constexpr double WIN_TAKE_RATIO = 1;
}  // namespace

// Each sub tab id is paired with its caption here and with its content part in init, so a new sub
// tab needs an entry in both lists.
pvp_select_pvp_normal::pvp_select_pvp_normal(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : dungeon_tab(in_type, std::move(in_atlas), common_lib::stage::stage_enum::ID_DUNGEON_PVP,
                  {{tab::tab_list::TAB_RANKING, lang_enum::RANKING},
                   {tab::tab_list::TAB_RECORD, lang_enum::RECORD},
                   {tab::tab_list::TAB_HALL_OF_FAME, lang_enum::RANKING_FAME}},
                  true) {}

std::shared_ptr<pvp_select_pvp_normal> pvp_select_pvp_normal::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // construct is called on the finished shared_ptr and not from the constructor, because init uses
  // shared_from_this, which needs an owner to exist already.
  auto out = platform::make_node<pvp_select_pvp_normal>(in_type, in_atlas);
  out->construct();
  return out;
}

// The values fill the language text by position: score, rank, wins, losses. Only this record is
// coloured; the arena's name goes in front of it afterwards and keeps the field's own colour.
std::string pvp_select_pvp_normal::title_text() {
  const auto& mine = pvp_manager::getInstance().my_info();
  const std::string record = lang_manager::fill(pvp_select_util::text(lang_enum::PVP_RECORD),
                                                {texts::thousands(mine.score()), texts::thousands(mine.rank()),
                                                 std::to_string(mine.win()), std::to_string(mine.lose())});
  return lang_manager::fill("{0} {1}",
                            {pvp_select_util::text(lang_enum::PVP_NORMAL), pvp_select_util::color(record, "33FF00")});
}

std::string pvp_select_pvp_normal::attack_text() {
  const int32_t attack = pvp_manager::getInstance().my_info().attack();
  const int32_t target = pvp_enum::REWARD_ENABLE_ATTACK_COUNT;
  // The count is red while below the target and cyan from the target on. If the target were 5, 3
  // attacks would give a red 3 in "3/5" and 5 attacks a cyan 5 in "5/5". The goal is passed twice,
  // once alone and once inside this fraction.
  const std::string count = pvp_select_util::color(std::to_string(attack), attack < target ? "FF0000" : "00FFFF");
  const std::string goal = std::to_string(target);
  return lang_manager::fill(pvp_select_util::text(lang_enum::PVP_ATTACK_DESC),
                            {goal, lang_manager::fill("{0}/{1}", {count, goal})});
}

void pvp_select_pvp_normal::init() {
  // Without an atlas nothing is built and the members stay null, which is why later methods test
  // the widgets before they use them.
  if (!atlas_) return;
  const std::string font = texts::font();
  // The handlers hold the tab weakly. A strong pointer would make a cycle, with the tab owning the
  // button and the button's handler owning the tab, and neither would be freed.
  std::weak_ptr<pvp_select_pvp_normal> weak = std::static_pointer_cast<pvp_select_pvp_normal>(shared_from_this());
  init_top();
  txt_attack_desc_ = kit::init_text(this, 20, 248, 680, 26, 16, 0xFFFFFF, font, "left", "center", true);
  txt_desc_ = kit::init_text(this, 20, 276, 680, 30, 16, 0xCCCCCC, font, "left", "center");
  refresh_desc();
  init_party();
  hero_setting_ = obj::hero_setting::create(atlas_);
  hero_setting_->set_position(615, 322);
  add_child(hero_setting_);
  free_count_ = obj::free_count::free_count::create(atlas_);
  free_count_->set_position(20, 465);
  add_child(free_count_);
  // Both entry buttons get this same handler, so on_enter is not told which of them was pressed
  // and has to work out the kind of entry from the current state.
  auto press = platform::weak_call(weak, [](pvp_select_pvp_normal& in_self) { in_self.on_enter(); });
  // The direct-entry button lies under the enter button, at the same place.
  btn_direct_enter_ = obj::btn_direct_enter::create(atlas_, press);
  btn_direct_enter_->set_position(static_cast<float>(ENTER_X), static_cast<float>(ENTER_Y));
  add_child(btn_direct_enter_);
  init_enter_btn(pvp_select_util::text(lang_enum::ENTER_GAME), press);
  init_help_btn();
  add_parts({{tab::tab_list::TAB_RANKING, ranking::pvp_normal_ranking::create(tab::tab_list::TAB_RANKING, atlas_)},
             {tab::tab_list::TAB_RECORD, record::create(tab::tab_list::TAB_RECORD, atlas_)},
             {tab::tab_list::TAB_HALL_OF_FAME, hall_of_fame::create(tab::tab_list::TAB_HALL_OF_FAME, atlas_)}});
}

bool pvp_select_pvp_normal::add_event() {
  // When the base refuses, no listener is made here either, so the two classes stay in step;
  // remove_event follows the same rule.
  if (!dungeon_tab::add_event()) return false;
  std::weak_ptr<pvp_select_pvp_normal> weak = std::static_pointer_cast<pvp_select_pvp_normal>(shared_from_this());
  // The handle keeps the subscription, and resetting it in remove_event or dispose ends it. This
  // event touches only the title and the attack line, not the buttons.
  my_info_listener_ = platform::listen(
      pvp_manager::getInstance(), pvp_manager::EVENT_REFRESH_MY_INFO,
      platform::weak_call(
          weak, [](pvp_select_pvp_normal& in_self, const platform::common_event&) { in_self.refresh_title(); }));
  // A change in the free entries can swap the two buttons, so the whole choice is made again and
  // not just a label.
  cooltime_listener_ =
      platform::listen(cooltime::getInstance(), cooltime::EVENT_REFRESH,
                       platform::weak_call(weak, [](pvp_select_pvp_normal& in_self, const platform::common_event&) {
                         (void)in_self.refresh_btn_enter();
                       }));
  return true;
}

bool pvp_select_pvp_normal::remove_event() {
  if (!dungeon_tab::remove_event()) return false;
  my_info_listener_.reset();
  cooltime_listener_.reset();
  return true;
}

void pvp_select_pvp_normal::show() {
  // The tab is shown first and the results of both requests below are dropped, so a request that
  // cannot go out does not keep the tab from opening.
  dungeon_tab::show();
  // A result that never got its answer reaches the server now.
  auto& net = connect::getInstance();
  (void)net.pvp_end("-1", ::vesk::logic::game::save_data::getInstance().pvp_result_reserved());
  (void)net.cooltime_refresh();
}

void pvp_select_pvp_normal::hide() {
  dungeon_tab::hide();
  if (free_count_) free_count_->reset();
}

void pvp_select_pvp_normal::refresh_desc() {
  if (!txt_desc_) return;
  // Without a server session the arena cannot be entered: the line says so.
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(false)) {
    // The same field serves both messages, so each branch sets its own colour; otherwise the
    // warning colour would stay after the session came back.
    txt_desc_->set_color(0xFF8A65);
    kit::set_text(txt_desc_.get(), pvp_select_util::text(lang_enum::PVP_NOT_ENABLE_CONNECT));
    return;
  }
  txt_desc_->set_color(0xCCCCCC);
  // The ratio as a whole per cent: times 1000, rounded, over 10.
  const long long percent = std::llround(WIN_TAKE_RATIO * 1000) / 10;
  kit::set_text(txt_desc_.get(),
                lang_manager::fill(pvp_select_util::text(lang_enum::PVP_DESC), {std::to_string(percent)}));
}

void pvp_select_pvp_normal::refresh_title() {
  kit::set_text(txt_title_.get(), title_text());
  kit::set_text(txt_attack_desc_.get(), attack_text());
}

// The argument is ignored, since everything shown comes from the managers; a caller may pass an
// empty value. The call also returns true when there is no session and the tab can only show its
// warning.
bool pvp_select_pvp_normal::set_info(const std::any&) {
  refresh_title();
  refresh_desc();
  if (party_) (void)party_->refresh();
  (void)refresh_btn_enter();
  // The free entries are hidden under the same condition that makes refresh_desc show the
  // connection warning.
  kit::set_visible(free_count_.get(), ::vesk::logic::network::Session::getInstance().is_server_contents_enable(false));
  // The PvP loadouts start as copies of loadout 0; a copy is uploaded at once.
  constexpr int SET_INDEX_PVP = 3;
  // Both copies are made before either result is tested. Joined in one condition with ||, a copied
  // equipment set would skip the copying of the skills.
  const bool equipment_copied = ::vesk::contents::equipment::api::battle_stats().clone_if_empty(SET_INDEX_PVP);
  const bool skills_copied = ::vesk::logic::services::skills().clone_if_empty(SET_INDEX_PVP);
  // One upload covers both copies, and nothing is sent when both loadouts were already filled.
  if (equipment_copied || skills_copied)
    (void)::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  select_first();
  return true;
}

bool pvp_select_pvp_normal::refresh_btn_enter() {
  // Both buttons are needed because each outcome below sets the state of both, so that exactly one
  // is left showing. The order of the tests is the priority: a closed entry wins even while free
  // entries remain.
  if (!btn_enter_ || !btn_direct_enter_) return false;
  if (!::vesk::contents::dungeon::api::parties().is_enable_enter(common_lib::stage::stage_enum::ID_DUNGEON_PVP)) {
    // Only a label: a press on the dimmed button still runs the entry.
    btn_enter_->set_text(pvp_select_util::text(lang_enum::ENTER_NOT_ENABLE));
    btn_enter_->set_alpha(0.5F);
    // The dimmed button stands alone, never over the paid entry.
    btn_enter_->set_visible(true);
    btn_direct_enter_->hide();
    return true;
  }
  if (cooltime::getInstance().count() > 0) {
    btn_enter_->set_text(pvp_select_util::text(lang_enum::ENTER_GAME));
    // The closed state dims this same button and changes its label, so both are put back here. The
    // direct-entry branch can leave them alone, because it hides the button and every branch that
    // shows it sets them again.
    btn_enter_->set_alpha(1.0F);
    btn_enter_->set_visible(true);
    btn_direct_enter_->hide();
  } else {
    btn_enter_->set_visible(false);
    // The direct button is refreshed while still hidden, so its old state is not seen when it
    // appears.
    btn_direct_enter_->refresh();
    btn_direct_enter_->show();
  }
  return true;
}

void pvp_select_pvp_normal::ask_match() { (void)connect::getInstance().enable_get(); }

void pvp_select_pvp_normal::dispose() {
  // A second call does nothing. After that the listeners go first, so that no event reaches a tab
  // whose widgets are half cleared, and the base comes last to release what it declares itself,
  // such as the enter button and the description.
  if (is_disposed()) return;
  my_info_listener_.reset();
  cooltime_listener_.reset();
  btn_direct_enter_ = kit::clear_sprite(btn_direct_enter_);
  hero_setting_ = kit::clear_sprite(hero_setting_);
  free_count_ = kit::clear_sprite(free_count_);
  txt_attack_desc_ = kit::clear_text(txt_attack_desc_);
  dungeon_tab::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal
