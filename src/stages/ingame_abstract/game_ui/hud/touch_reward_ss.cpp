/*
 * Offers star stones for watching an advert. check_appear() shows the button when the account's
 * count and the interval allow it, on_tap() pauses the game and asks, and on_ad_complete() books
 * the advert, resumes the game and pays. The tap and the payment are linked only by the advert
 * manager's completion event. did_click_ therefore marks a paid reward here, not a tap, and goes
 * up at the very end.
 */
#include "stages/ingame_abstract/game_ui/hud/touch_reward_ss.h"

#include <nlohmann/json.hpp>
#include <string>

#include "conf.h"
#include "logic/ad/ad_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/clock.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_object.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

namespace {

double game_clock_ms() { return platform::current_clock().now_ms(); }

}  // namespace

// Starting the interval at the build time keeps the first check from passing at once, as it could
// with time_ at 0.
touch_reward_ss::touch_reward_ss() : time_(game_clock_ms()) {}

std::shared_ptr<touch_reward_ss> touch_reward_ss::create() {
  auto made = platform::make_node<touch_reward_ss>();
  made->build("touch_reward/star_stone");
  std::weak_ptr<touch_reward_ss> weak = made;
  // The advert manager is a shared instance, so the listener holds the button only weakly.
  made->ad_listener_ = platform::listen(logic::ad::ad_manager::getInstance(), logic::ad::ad_manager::EVENT_COMPLETE,
                                        platform::weak_call(weak, &touch_reward_ss::on_ad_complete));
  made->did_add_event_ = true;
  return made;
}

bool touch_reward_ss::check_appear() {
  if (did_appear_) return false;
  // The count follows its owner, the user record (the daily reset puts it back to 0).
  const int32_t count = logic::user::user_data::getInstance().star_stone_ad_take_count();
  if (conf::is_debug()) platform::trace("touch_reward_ss", "ad count : " + std::to_string(count));
  // The cast keeps the comparison signed; against an unsigned limit a count of -1 would turn into
  // a huge number.
  if (count >= static_cast<int32_t>(MAX_COUNT)) return false;
  const double now = game_clock_ms();
  // Built at 0 ms, the button is refused at 599999 and passes at 600000; the next showing is then
  // due from 1200000. reset() leaves time_ alone, so a new stage does not shorten the wait.
  if (now - time_ < INTERVAL_MS) return false;
  time_ = now;
  did_appear_ = true;
  return show(FADE);
}

void touch_reward_ss::on_tap() {
  if (did_click_) return;
  // The pause comes before the question. "No" resumes the game itself, while "yes" leaves it
  // paused until on_ad_complete(). As did_click_ stays down, a button still showing after a "no"
  // can be tapped again.
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PAUSE);
  using ui::popup::gpu::common_popup_btn_data;
  std::vector<common_popup_btn_data> buttons;
  buttons.push_back({common_popup_btn_data::INDEX_YES,
                     [] { logic::ad::ad_manager::getInstance().dispatch_show_ad(TYPE_STAR_STONE_INGAME); }, ""});
  buttons.push_back(
      {common_popup_btn_data::INDEX_NO,
       [] { logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_RESUME); }, ""});
  ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TOUCH_STAR_STONE_CONFIRM),
      std::move(buttons));
}

void touch_reward_ss::on_ad_complete(const platform::common_event& in_event) {
  const auto* record = in_event.get<nlohmann::json>();
  // value() throws on JSON that is not an object, so that is tested first. A record without a type
  // reads as -1 and matches nothing.
  if (!record || !record->is_object() || record->value("type", -1) != static_cast<int>(TYPE_STAR_STONE_INGAME)) return;
  // Only the paid flag is tested, not visibility: the time-out may hide the button while the
  // advert runs, and the reward is still paid.
  if (did_click_) return;
  auto& user = logic::user::user_data::getInstance();
  // A count of 9 becomes 10 here, after which check_appear() refuses until the record's count
  // drops again.
  user.set_star_stone_ad_take_count(user.star_stone_ad_take_count() + 1);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_RESUME);
  logic::battle::battle_manager::getInstance().make_reward_star_stone_shower(SHOWER_COUNT);
  did_click_ = true;
  hide();
}

void touch_reward_ss::dispose() {
  // The advert listener goes first, so no completion reaches a button whose parts are being
  // released.
  ad_listener_.reset();
  did_add_event_ = false;
  touch_reward_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
