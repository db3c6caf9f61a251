/*
 * Draws one expedition's card and handles its two buttons. refresh reads whether the dungeon is
 * open, whether its expedition runs and how much gold is reserved, and derives the state text,
 * labels and visibility from these. on_action starts an expedition or goes to watch the running
 * one; on_sub withdraws gold or stops the run. Both handlers read the records again on each tap
 * instead of relying on what was last drawn. Their order of choices must match the labels set in
 * refresh, or a button would do something other than it says.
 */
#include "contents/dungeon/ui/dungeon_select/expedition/list/item.h"

#include <algorithm>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "contents/expedition/api/expedition_info.h"
#include "logic/converter/converter_stage_id_game_type.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

int32_t item::dungeon_of(int in_type) {
  using se = ::vesk::common_lib::stage::stage_enum;
  // The order must follow the TYPE constants, as the type is the index: type 2 gives the slime
  // gold room, while 4 or -1 gives -1.
  constexpr int32_t dungeons[] = {se::ID_DUNGEON_EXPEDITION_CURSED_DOOR, se::ID_DUNGEON_EXPEDITION_SLIME_CAVE,
                                  se::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM, se::ID_DUNGEON_EXPEDITION_GOLEM_ROOM};
  return in_type >= 0 && in_type < 4 ? dungeons[in_type] : -1;
}

void item::init() {
  init_card("list/bg_expedition");
  auto* l = layer_.get();
  txt_state_ = kit::init_text(l, 10, 300, WIDTH - 20, 60, 16, 0xFFFF99, texts::font(), "center", "center");
  // The buttons belong to the card, so their callbacks hold it weakly to avoid a circle of
  // ownership.
  std::weak_ptr<item> weak = weak_from_this();
  btn_sub_ = dungeon_select_util::card_btn(
      l, atlas_, platform::weak_call(weak, [](item& in_self, const platform::common_event&) { in_self.on_sub(); }),
      WIDTH, 372);
  btn_action_ = dungeon_select_util::card_btn(
      l, atlas_, platform::weak_call(weak, [](item& in_self, const platform::common_event&) { in_self.on_action(); }),
      WIDTH, 440);
}

bool item::refresh() {
  // When the base card declines the refresh, nothing below is drawn.
  if (!begin_refresh()) return false;
  const int32_t dungeon = dungeon_index();
  auto& records = logic::dungeon_info_manager::getInstance();
  const bool open = logic::dungeon_manager::getInstance().is_enable_enter(dungeon);
  const bool playing = records.is_playing_expedition(dungeon);
  set_name(records.get_name(dungeon));
  std::string state;
  // A closed dungeon shows its entry level even if an expedition is marked as running. One that is
  // open but idle leaves the state empty.
  if (!open) {
    state = lang_manager::fill(dungeon_select_util::text(lang_enum::DUNGEON_NOT_ENABLE2),
                               {std::to_string(records.get_enter_enable_stage_lv(dungeon))});
  } else if (playing) {
    const auto* info = records.get_expedition_info(dungeon);
    state = dungeon_select_util::text(lang_enum::EXPEDITION_ING);
    // Only the gold room banks its rewards.
    if (info && info->reserved_gold() >= 1)
      state += "\n" + ::vesk::logic::game::UserCurrency::thousandsSeperate(info->reserved_gold());
  }
  kit::set_text(txt_state_.get(), state);
  if (btn_action_) {
    btn_action_->set_text(!open     ? dungeon_select_util::text(lang_enum::ENTER_NOT_ENABLE)
                          : playing ? lang_manager::getInstance().get_text_using_str("EXPEDITION_WATCH")
                                    : dungeon_select_util::text(lang_enum::EXPEDITION_ENTER));
    // Half alpha only marks the button as unavailable. It does not stop a tap; on_action does that
    // through can_enter.
    btn_action_->set_alpha(open ? 1.0F : 0.5F);
  }
  if (btn_sub_) {
    const auto* info = records.get_expedition_info(dungeon);
    // Reserved gold outranks stopping. With 300 gold reserved the button reads as a withdrawal,
    // running or not; with none it offers to stop, and only while running. The info pointer is
    // read for the label only when has_gold is true, which already requires it to be non-null.
    const bool has_gold = info && info->reserved_gold() >= 1;
    btn_sub_->set_visible(open && (has_gold || playing));
    // The withdrawal names the gold it brings in.
    btn_sub_->set_text(has_gold ? dungeon_select_util::text(lang_enum::GOLD_WITHDRAW) + " " +
                                      ::vesk::logic::game::UserCurrency::thousandsSeperate(info->reserved_gold())
                                : lang_manager::getInstance().get_text_using_str("EXPEDITION_STOP"));
  }
  refresh_party();
  return true;
}

void item::on_action() {
  const int32_t dungeon = dungeon_index();
  // can_enter is asked before the click sound, so a refused tap makes no click here.
  if (dungeon < 0 || !dungeon_select_util::can_enter(dungeon)) return;
  texts::play_click();
  auto& records = logic::dungeon_info_manager::getInstance();
  // A running expedition is watched on its own stage.
  if (records.is_playing_expedition(dungeon)) {
    if (dungeon_select_util::can_enter_stage(dungeon))
      (void)dungeon_select_util::enter(
          ::vesk::logic::converter::converter_stage_id_game_type::getInstance().get_game_type(dungeon));
    return;
  }
  const auto* party = records.get_party_data(dungeon);
  // Empty slots are negative, so a party of {-1, -1} counts as having no member, just like missing
  // party data.
  const bool has_member =
      party && std::any_of(party->begin(), party->end(), [](int32_t in_pet) { return in_pet >= 0; });
  if (!has_member) {
    (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        "", dungeon_select_util::text(lang_enum::EXPEDITION_PARTY_COUNT_ERROR),
        {::vesk::ui::popup::gpu::common_popup_btn_data{::vesk::ui::popup::gpu::common_popup_btn_data::INDEX_CONFIRM,
                                                       nullptr, dungeon_select_util::text(lang_enum::CONFIRM)}});
    return;
  }
  // Only a successful start sets the timer to the one-second period, the same one the page uses
  // while shown.
  if (records.start_expedition(dungeon)) (void)::vesk::logic::services::expeditions().start_timer(1);
  // The card is redrawn whether or not the start succeeded, so it shows the records as they now
  // stand.
  refresh();
}

void item::on_sub() {
  const int32_t dungeon = dungeon_index();
  if (dungeon < 0) return;
  texts::play_click();
  auto& records = logic::dungeon_info_manager::getInstance();
  const auto* info = records.get_expedition_info(dungeon);
  // The withdrawal comes first, as on the label. A running expedition with gold therefore needs
  // one tap to withdraw and, once the reserve is below 1, another to stop.
  if (info && info->reserved_gold() >= 1) {
    (void)::vesk::logic::services::expeditions().gold_withdraw(dungeon);
    refresh();
    return;
  }
  // The card may have been drawn before the expedition ended; then there is nothing to stop and no
  // question is asked.
  if (!records.is_playing_expedition(dungeon)) return;
  // Stopping throws away the boss's worn-down hp: the player confirms it first. The card
  // may show another dungeon by then, so the stop names the dungeon tapped.
  std::weak_ptr<item> weak = std::static_pointer_cast<item>(shared_from_this());
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      lang_manager::getInstance().get_text_using_str("EXPEDITION_STOP"),
      lang_manager::getInstance().get_text_using_str("EXPEDITION_STOP_CONFIRM"),
      [weak, dungeon] {
        // The run can end while the question is open, so it is checked again. The stop needs only
        // the captured dungeon and goes ahead even if the card is gone; the weak pointer serves
        // the redraw alone.
        auto& infos = logic::dungeon_info_manager::getInstance();
        if (infos.is_playing_expedition(dungeon)) (void)infos.stop_expedition(dungeon);
        if (auto self = weak.lock()) (void)self->refresh();
      },
      true);
}

// The card's own buttons and text go before the base clears the rest. refresh tests both buttons
// for null because they can be absent.
bool item::clear() {
  btn_action_ = kit::clear_text_btn(btn_action_);
  btn_sub_ = kit::clear_text_btn(btn_sub_);
  txt_state_ = kit::clear_text(txt_state_);
  return party_card::clear();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list
