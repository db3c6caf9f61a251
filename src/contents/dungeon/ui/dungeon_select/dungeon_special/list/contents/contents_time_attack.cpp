/*
 * Registers the time attack's card, adds a reward button to the common card and decides whether a
 * run may start. An entry passes through refuse_enter, which checks in turn that the stage is
 * open, that a pet is in the party and that the fee can be met. With a free game left the answer
 * is immediate. Otherwise the entry is refused for now and a price confirmation is shown, whose
 * callback enters the dungeon itself. Record, free games and party are read from their managers at
 * each call, so nothing here has to be kept in step with them.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_time_attack.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

// The time attack's card, first in the list.
VESK_SIDE_DUNGEON_CARD(
    ID_DUNGEON_TIME_ATTACK, .order = 10,
    .make = [](std::shared_ptr<platform::texture_atlas> in_atlas, item* in_owner,
               int32_t in_dungeon_index) -> std::shared_ptr<contents_abstract> {
      return contents_time_attack::create(std::move(in_atlas), in_owner, in_dungeon_index);
    })

std::shared_ptr<contents_time_attack> contents_time_attack::create(std::shared_ptr<platform::texture_atlas> in_atlas,
                                                                   item* in_owner, int32_t in_dungeon_index) {
  auto out = platform::make_node<contents_time_attack>(std::move(in_atlas), in_owner, in_dungeon_index);
  out->construct();
  // The button's callback needs shared_from_this, which works only once a shared_ptr owns the
  // card, so this step cannot move into the constructor.
  out->init_btn_reward();
  return out;
}

uint32_t contents_time_attack::desc_key() const { return ::vesk::logic::lang::lang_enum::DUNGEON_TIME_ATTACK_DESC2; }

void contents_time_attack::init_btn_reward() {
  using kit = ::vesk::ui::util::gpu::util;
  // The card holds the button and the button holds its callback. A strong pointer in the callback
  // would close that circle and keep the card alive for good.
  std::weak_ptr<contents_time_attack> weak = std::static_pointer_cast<contents_time_attack>(shared_from_this());
  // The x position centres the button on a card 514 wide: (514 - 180) / 2 = 167.
  btn_reward_ = kit::init_text_btn(
      this, kit::solid_texture(180, 44, 0x6A4A9A), nullptr, true,
      platform::weak_call(weak,
                          [](contents_time_attack& in_self, const platform::common_event&) { in_self.on_reward(); }),
      dungeon_select_util::text(::vesk::logic::lang::lang_enum::DUNGEON_TIME_ATTACK_REWARD_BTN), (514 - 180) / 2, 240,
      0, 0, 180, 44, 18, 0xFFFFFF);
  if (btn_reward_) btn_reward_->set_text_valign("center");
  if (btn_reward_) ::vesk::ui::popup::gpu::declare_join(*btn_reward_, REWARD_JOIN);
}

void contents_time_attack::on_reward() {
  // A tap that arrives after disposal is dropped before any sound or window.
  if (is_disposed()) return;
  ::vesk::ui::popups::popups_util::play_click();
  ::vesk::ui::popup::gpu::open_joined(*this, REWARD_JOIN);
}

// The guard makes a second call harmless. The button goes before the base is disposed, while the
// card it sits on is still whole.
void contents_time_attack::dispose() {
  if (is_disposed()) return;
  btn_reward_ = ::vesk::ui::util::gpu::util::clear_text_btn(btn_reward_);
  contents_abstract::dispose();
}

std::string contents_time_attack::best_text() const {
  using ::vesk::logic::lang::lang_enum;
  using ::vesk::logic::lang::lang_manager;
  namespace ta = logic::dungeon_time_attack;
  const auto& record = ta::dungeon_time_attack_info_manager::getInstance();
  // The values fill the text in this order: this week's record, free games left, most free games.
  // The count left is floored at 0, so -1 is shown as 0.
  return lang_manager::fill(
      dungeon_select_util::text(lang_enum::DUNGEON_TIME_ATTACK_CARD_LINE),
      {std::to_string(record.record_this_week()), std::to_string(std::max(0, record.free_count())),
       std::to_string(ta::dungeon_time_attack_info_manager::FREE_GAME_COUNT_MAX)});
}

// True refuses the entry, false lets the caller go on. False comes back only when a free game is
// left and the fee rule agrees; the paid way returns true even when it will lead to a run, because
// the player's answer comes later.
bool contents_time_attack::refuse_enter() {
  using ::vesk::logic::lang::lang_enum;
  using ::vesk::logic::lang::lang_manager;
  namespace ta = logic::dungeon_time_attack;
  // A closed time attack is refused, with its notice, before a free game is spent or a
  // payment is asked.
  if (!dungeon_select_util::can_enter_stage(common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK)) return true;
  // Only slots holding an index of 0 or more count as pets: a party of {-1, 4, -1} gives 1. With
  // no party data the count stays 0 and the entry is refused with the notice.
  int pets = 0;
  if (const auto* party = ::vesk::obj::pet::logic::pet_manager::getInstance().get_party_data_vec(
          common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK))
    for (int32_t index : *party) pets += index >= 0 ? 1 : 0;
  if (pets < 1) {
    (void)::vesk::logic::notice::notice_manager::getInstance().show_notice(
        dungeon_select_util::text(lang_enum::DUNGEON_TIME_ATTACK_PARTY_COUNT_ERROR));
    return true;
  }
  auto& rules = ta::dungeon_time_attack_manager::getInstance();
  // A free game needs no confirmation. The fee rule's answer is turned round, since its true means
  // go on while this method's true means refuse.
  if (ta::dungeon_time_attack_info_manager::getInstance().free_count() > 0) return !rules.use_admission_fee(false);
  // One confirmation at a time: a second tap while it is asked opens no other.
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  if (popups.is_show(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM)) return true;
  auto& shop = ::vesk::logic::services::shop();
  const auto cost = shop.calc_product_cost_info(ta::dungeon_time_attack_manager::GOODS_DIRECT_ENTER);
  // Without a known price there is nothing to confirm, so the entry is refused with no popup.
  if (!cost) return true;
  // The popup can outlive the card, for instance when the list swaps it out, so its callback holds
  // the card weakly and does nothing once it is gone.
  std::weak_ptr<contents_time_attack> weak = std::static_pointer_cast<contents_time_attack>(shared_from_this());
  (void)popups.show_common_confirm_popup(
      dungeon_select_util::text(lang_enum::CONFIRM),
      lang_manager::fill(dungeon_select_util::text(lang_enum::DUNGEON_ENTER_CONFIRM),
                         {shop.str_cost_in_text(cost->first, cost->second)}),
      platform::weak_call(weak,
                          [](contents_time_attack& in_self) {
                            // A disposed card can still be held elsewhere, so the weak pointer
                            // alone does not rule out a stale confirmation.
                            if (in_self.is_disposed()) return;
                            // The fee rule is asked at the moment of confirmation and not before
                            // the popup, as the state it judges may change while the question is
                            // open.
                            if (!ta::dungeon_time_attack_manager::getInstance().use_admission_fee(false)) return;
                            (void)dungeon_select_util::enter(in_self.game_type());
                          }),
      true, logic::dungeon_info_manager::getInstance().get_name(common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK));
  // The caller must not enter now: the confirmation's callback does so if the player agrees.
  return true;
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
