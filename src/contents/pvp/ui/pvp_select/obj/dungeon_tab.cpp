/*
 * Builds the body shared by the match tabs in separate init steps and runs the way into a match. A
 * press on the enter button goes straight to start() or first through a price confirm, and start()
 * hands over to the subclass's ask_match(). The flag did_click_ guards that path: start() sets it,
 * on_enter() and the confirm's callback stop on it, and the refusal event clears it. Sub tab
 * choices come back as events from tab_ and swap which entry of part_items_ is visible, so
 * add_parts() has to run before a choice can show anything.
 */
#include "contents/pvp/ui/pvp_select/obj/dungeon_tab.h"

#include <utility>

#include "conf.h"
#include "contents/dungeon/api/party_screens.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "contents/pvp/ui/pvp_select/tab/tab_list.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::contents::pvp::logic::pvp_manager;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

// Only stores the settings. The init steps call shared_from_this(), which does not work inside a
// constructor, so a subclass runs them once a shared_ptr owns the tab.
dungeon_tab::dungeon_tab(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, int in_dungeon_index,
                         sub_tab_list::captions in_tabs, bool in_fee_on_confirm)
    : part_abstract(in_type, std::move(in_atlas)),
      dungeon_index_(in_dungeon_index),
      tabs_(std::move(in_tabs)),
      fee_on_confirm_(in_fee_on_confirm) {}

void dungeon_tab::init_top() {
  // Added before the other pieces so that they are drawn over it.
  img_bg_ = pvp_select_util::img(this, atlas_, "type1/bg_dungeon", 0, 0, 715, HEIGHT);
  // Weak, because the tab owns tab_ and the listener: a strong pointer in the callback would make
  // the tab keep itself alive.
  std::weak_ptr<dungeon_tab> weak = std::static_pointer_cast<dungeon_tab>(shared_from_this());
  tab_ = sub_tab_list::create(atlas_, tabs_);
  tab_->set_position(static_cast<float>(SUB_X), 0);
  add_child(tab_);
  tab_listener_ =
      platform::listen(*tab_, sub_tab_list::EVENT_SELECT,
                       platform::weak_call(weak, [](dungeon_tab& in_self, const platform::common_event& in_e) {
                         // get<int>() yields a null pointer when the event carries no int, and
                         // such an event is ignored.
                         if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                       }));
  // The two lines divide the left side: the party box starts at y 320, under the line at 312, and
  // the enter button at 440, under the line at 428.
  img_line1_ = pvp_select_util::img(this, atlas_, "type1/line_dungeon", 10, 312, 695, 2);
  img_line2_ = pvp_select_util::img(this, atlas_, "type1/line_dungeon", 10, 428, 695, 2);
  // Runs from SUB_X to the tab's right edge, 725 + 415 = 1140 = WIDTH, and lies between the 48
  // high sub tabs and the parts at SUB_Y 60.
  img_tab_line_ = pvp_select_util::img(this, atlas_, "tab2/line", SUB_X, 50, 415, 2);
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(695);
  pic_->set_pic_height(196);
  pic_->set_position(10, 10);
  add_child(pic_);
  (void)pic_->set_pic_using_url(
      "dungeon", ::vesk::conf::cdnurl() + "images/full_img/dungeon/" + std::to_string(dungeon_index_) + ".jpg");
  txt_title_ = kit::init_text(this, 20, 212, 560, 36, 24, 0xFFFFFF, texts::font(), "left", "center", true);
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
}

void dungeon_tab::init_party() {
  // Made with the window: a record never given a party takes the main party now.
  party_ = ::vesk::contents::dungeon::api::parties().make_party_overview(dungeon_index_, atlas_, "btn_party_20");
  // Without a party box the tab still works; party() then returns null, so callers have to test
  // it.
  if (party_) {
    party_->set_join(party_join(type()));
    party_->set_position(0, 320);
    add_child(party_);
  }
}

void dungeon_tab::init_enter_btn(const std::string& in_text, const std::function<void()>& in_press) {
  auto tex = atlas_->get_texture("type1/btn_enter");
  // Keeps the button visible and pressable at its normal 240 by 80 size when the atlas lacks the
  // picture.
  if (!tex) tex = kit::solid_texture(240, 80, 0x2F6FB0);
  // The handler is copied into the listener, since in_press is only a reference to the caller's
  // object. It is called without a test, so it must not be empty.
  btn_enter_ = kit::init_text_btn(
      this, tex, nullptr, true, [in_press](const platform::common_event&) { in_press(); }, in_text, ENTER_X, ENTER_Y, 0,
      22, 240, 36, 22, 0xFFFFFF);
  texts::fit_placeholder(btn_enter_->btn().get(), atlas_, 240, 80);
}

void dungeon_tab::init_help_btn() {
  std::weak_ptr<dungeon_tab> weak = std::static_pointer_cast<dungeon_tab>(shared_from_this());
  auto help_tex = texts::common_texture("alarm/btn_question_big_20");
  if (!help_tex) help_tex = kit::solid_texture(150, 44, 0x555A70);
  btn_help_ = kit::init_text_btn(
      this, help_tex, nullptr, true,
      platform::weak_call(weak, [](dungeon_tab& in_self, const platform::common_event&) { in_self.on_help(); }),
      pvp_select_util::text(lang_enum::PVP_HELP), 560, 212, 0, 0, 150, 36, 18, 0xFFFFFF);
  // A stand-in for the missing question mark takes the label's box, so the label sits on it.
  if (btn_help_) texts::fit_placeholder(btn_help_->btn().get(), nullptr, 150, 36);
  // Declared under the same name that on_help() opens. Both take it from help_join(), and the
  // press would lead nowhere known if the two names differed.
  if (btn_help_ && btn_help_->btn()) ::vesk::ui::popup::gpu::declare_join(*btn_help_->btn(), help_join(type()));
}

void dungeon_tab::add_parts(std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> in_parts) {
  part_items_ = std::move(in_parts);
  // The parts share one position, so they all start hidden and on_select() shows one at a time.
  // Each pointer is used untested, so the map must hold no null part.
  for (auto& [type, p] : part_items_) {
    p->set_position(static_cast<float>(SUB_X), static_cast<float>(SUB_Y));
    add_child(p);
    p->hide();
  }
}

void dungeon_tab::init_etc() {
  for (auto& [type, p] : part_items_) p->init_etc();
}

// An unknown type gives null instead of adding an empty entry, which operator[] on the map would
// do.
std::shared_ptr<::vesk::ui::common::part_abstract> dungeon_tab::sub_part(int in_type) const {
  auto it = part_items_.find(in_type);
  return it == part_items_.end() ? nullptr : it->second;
}

bool dungeon_tab::add_event() {
  // If the base reports false, no listener is made here and the caller gets the same false.
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<dungeon_tab> weak = std::static_pointer_cast<dungeon_tab>(shared_from_this());
  // After start() the flag stays set while the match is being asked for. Clearing it on a refusal
  // is what lets on_enter() accept a press again.
  not_enable_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_PVP_NOT_ENABLE,
      platform::weak_call(weak,
                          [](dungeon_tab& in_self, const platform::common_event&) { in_self.did_click_ = false; }));
  return true;
}

bool dungeon_tab::remove_event() {
  if (!part_abstract::remove_event()) return false;
  not_enable_listener_.reset();
  return true;
}

// Brings the equipment, ring pet and pet buffs in line with this tab's dungeon before the visible
// part refreshes. Before a first choice there is no current part and only the buffs are done. The
// result is true whatever the single calls return.
bool dungeon_tab::refresh() {
  (void)::vesk::contents::equipment::api::battle_stats().refresh_global_buff(false, dungeon_index_, false);
  (void)::vesk::logic::services::ring_pets().refresh_global_buff(false, dungeon_index_, false);
  (void)::vesk::obj::pet::logic::pet_manager::getInstance().refresh_global_buff(false, dungeon_index_, false);
  if (current_part_) (void)current_part_->refresh();
  return true;
}

void dungeon_tab::select_first() {
  if (!current_part_ && tab_) (void)tab_->reset(0);
}

void dungeon_tab::on_select(int in_type) {
  if (in_type < 0 || is_disposed()) return;
  // Looked up before anything is hidden, so a type without a part leaves the current one on
  // screen.
  auto next = sub_part(in_type);
  if (!next) return;
  if (current_part_) current_part_->hide();
  // Shown after the hide above: choosing the current sub tab again hides and shows the same part,
  // which must end up visible. It then gets set_info() once more with an empty value.
  next->show();
  (void)next->set_info(std::any());
  current_part_ = next;
}

void dungeon_tab::on_enter() {
  if (did_click_ || is_disposed()) return;
  texts::play_click();
  auto& pvp = pvp_manager::getInstance();
  // The order matters: while the cooltime manager says no, && stops and the fee is not tried.
  // Either refusal falls through to the price confirm.
  if (::vesk::contents::pvp::logic::cooltime::pvp_cooltime_manager::getInstance().is_enable_use() &&
      pvp.use_admission_fee(false)) {
    start();
    return;
  }
  const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(pvp_manager::ADMISSION_PRODUCT);
  // With no known price there is nothing to confirm. did_click_ is still false here, so the button
  // can be pressed again.
  if (!cost) return;
  const std::string price = ::vesk::logic::services::shop().str_cost_in_text(cost->first, cost->second);
  std::weak_ptr<dungeon_tab> weak = std::static_pointer_cast<dungeon_tab>(shared_from_this());
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      pvp_select_util::text(lang_enum::CONFIRM),
      lang_manager::fill(pvp_select_util::text(lang_enum::DUNGEON_ENTER_CONFIRM), {price}),
      platform::weak_call(weak,
                          [](dungeon_tab& in_self) {
                            // Tested again because the answer comes later: by then the tab may be
                            // disposed or a match already started. The flag is not set while the
                            // popup is open, so cancelling needs no reset.
                            if (in_self.is_disposed() || in_self.did_click_) return;
                            // Without the price in the wallet the fee test shows the shortage.
                            if (in_self.fee_on_confirm_ && !pvp_manager::getInstance().use_admission_fee(false)) return;
                            // Reached at once when fee_on_confirm_ is false; when it is true, only
                            // after the fee call above returned true.
                            in_self.start();
                          }),
      true, pvp_select_util::text(lang_enum::PVP_NORMAL));
}

void dungeon_tab::start() {
  // Set before ask_match(), so that a refusal raised during that call clears the flag for good.
  // Set afterwards, it would overwrite the reset and lock the button.
  did_click_ = true;
  ask_match();
}

void dungeon_tab::on_help() {
  texts::play_click();
  (void)::vesk::ui::popup::gpu::open_joined(*this, help_join(type()));
}

const char* dungeon_tab::help_join(int in_type) {
  // Every type other than TAB_PVP_NORMAL gets the tower's name, so a further kind of tab would
  // need its own case here and in party_join().
  return in_type == tab::tab_list::TAB_PVP_NORMAL ? "arena_help" : "tower_help";
}

const char* dungeon_tab::party_join(int in_type) {
  return in_type == tab::tab_list::TAB_PVP_NORMAL ? "arena_party" : "tower_party";
}

void dungeon_tab::dispose() {
  if (is_disposed()) return;
  // The listeners go first, so no event can reach the tab while its pieces are taken down. A
  // second dispose() returns above without touching anything.
  tab_listener_.reset();
  not_enable_listener_.reset();
  current_part_.reset();
  // The map still holds the pointers during this loop; clear() below lets them go.
  for (auto& [type, p] : part_items_) kit::clear_sprite(p);
  part_items_.clear();
  tab_ = kit::clear_sprite(tab_);
  btn_enter_ = kit::clear_text_btn(btn_enter_);
  btn_help_ = kit::clear_text_btn(btn_help_);
  party_ = kit::clear_sprite(party_);
  img_bg_ = kit::clear_img(img_bg_);
  img_line1_ = kit::clear_img(img_line1_);
  img_line2_ = kit::clear_img(img_line2_);
  img_tab_line_ = kit::clear_img(img_tab_line_);
  pic_ = kit::clear_sprite(pic_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  did_click_ = false;
  part_abstract::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
