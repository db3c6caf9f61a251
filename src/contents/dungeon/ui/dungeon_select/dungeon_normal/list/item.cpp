/*
 * Turns a card type into a dungeon id and a game type, draws the card from the dungeon rules, and
 * starts an entry from either of its two buttons. refresh works out whether the dungeon is open
 * and whether a free entry is left, and derives the texts and buttons from these two answers. A
 * tap does not rely on what was drawn: on_enter and on_direct_enter ask the rules again. A paid
 * entry passes through a confirmation, whose callback does the entering.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/contents/obj/btn_direct_enter.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

int32_t item::dungeon_of(int in_type) {
  using se = ::vesk::common_lib::stage::stage_enum;
  // The order must match the TYPE_ constants 0 to 3, which serve as the index: type 2 gives the
  // dragon dungeon, while -1 or 4 gives -1.
  constexpr int32_t dungeons[] = {se::ID_DUNGEON_FIRE_MOUNTAIN, se::ID_DUNGEON_BOSS, se::ID_DUNGEON_DRAGON,
                                  se::ID_DUNGEON_TRIAL};
  return in_type >= 0 && in_type < 4 ? dungeons[in_type] : -1;
}

int item::game_type_of(int in_type) {
  using ge = ::vesk::logic::game::game_enum;
  // Same order as in dungeon_of; if one table is reordered alone, a card would describe one
  // dungeon and enter another.
  constexpr int types[] = {ge::GAME_TYPE_DUNGEON_FIRE_MOUNTAIN, ge::GAME_TYPE_DUNGEON_BOSS,
                           ge::GAME_TYPE_DUNGEON_DRAGON, ge::GAME_TYPE_DUNGEON_TRIAL};
  return in_type >= 0 && in_type < 4 ? types[in_type] : -1;
}

void item::init() {
  init_card("list/bg");
  auto* l = layer_.get();
  txt_stage_ = kit::init_text(l, 10, 60, WIDTH - 20, 30, 18, 0xFFFF99, texts::font(), "center", "center");
  txt_condition_ = kit::init_text(l, 10, 330, WIDTH - 20, 40, 16, 0xFF4040, texts::font(), "center", "center");
  // This works because init runs after a shared pointer owns the card; in a constructor
  // weak_from_this would be empty and neither button would react.
  std::weak_ptr<item> weak = weak_from_this();
  btn_enter_ = dungeon_select_util::card_btn(
      l, atlas_, platform::weak_call(weak, [](item& in_self, const platform::common_event&) { in_self.on_enter(); }),
      WIDTH, 370);
  btn_direct_ = contents::obj::btn_direct_enter::create(
      atlas_ ? atlas_->get_texture("list/btn_direct") : nullptr,
      platform::weak_call(weak, [](item& in_self) { in_self.on_direct_enter(); }));
  btn_direct_->set_position(static_cast<float>((WIDTH - contents::obj::btn_direct_enter::WIDTH) / 2), 432);
  // Without an atlas or its texture the direct button is an empty container, with no inner button
  // to fit.
  if (btn_direct_->btn())
    texts::fit_placeholder(btn_direct_->btn()->btn().get(), atlas_, contents::obj::btn_direct_enter::WIDTH,
                           contents::obj::btn_direct_enter::HEIGHT);
  l->add_child(btn_direct_);
}

// Stops with false, touching nothing more, when begin_refresh refuses. Otherwise each text and
// button is set again for the current state, so nothing is left over from an earlier one.
bool item::refresh() {
  if (!begin_refresh()) return false;
  const int32_t dungeon = dungeon_index();
  auto& records = logic::dungeon_info_manager::getInstance();
  auto& rules = logic::dungeon_manager::getInstance();
  const bool built = dungeon_select_util::is_open(dungeon);
  // The dragon hunt's and the trial's cards play their replays: their first runs are the
  // dragon stone's and the trial ready popup's.
  const bool open = built && rules.is_enable_enter(dungeon) && is_replay_open();
  const bool free = logic::dungeon_cooltime_manager::getInstance().is_enable_use();
  set_name(records.get_name(dungeon));
  const int32_t lv = rules.get_dungeon_story_lv_for_ui(dungeon);
  // A story level below 1 counts as no level and leaves the line empty.
  kit::set_text(txt_stage_.get(), lv >= 1 ? dungeon_select_util::text(lang_enum::LV) + std::to_string(lv) : "");
  const int32_t level = records.get_enter_enable_stage_lv(dungeon);
  // A dragon or trial card before its first run says where that run is played.
  const bool first_run_pending = built && rules.is_enable_enter(dungeon) && !is_replay_open();
  // The cases go from strongest to weakest. The first-run hint must come before the level text:
  // such a card is not open either, yet its entry rule is already met, so naming a stage level
  // would mislead. The level text, with for example 30 filled in, remains for a built dungeon
  // whose entry rule fails.
  kit::set_text(
      txt_condition_.get(),
      !built              ? dungeon_select_util::not_open_text()
      : first_run_pending ? lang_manager::getInstance().get_text_using_str(
                                type_ == TYPE_DRAGON ? "DUNGEON_DRAGON_FIRST_HINT" : "DUNGEON_TRIAL_FIRST_HINT")
      : open || level < 1
          ? ""
          : lang_manager::fill(dungeon_select_util::text(lang_enum::DUNGEON_NOT_ENABLE2), {std::to_string(level)}));
  if (btn_enter_) {
    // The caption follows the same order: not built, not enterable, free, and last the dungeon's
    // name for a paid entry.
    btn_enter_->set_text(!built  ? dungeon_select_util::not_open_text()
                         : !open ? dungeon_select_util::text(lang_enum::ENTER_NOT_ENABLE)
                         : free  ? dungeon_select_util::text(lang_enum::ENTER_FREE)
                                 : lang_manager::fill(dungeon_select_util::text(lang_enum::DUNGEON_STORY_ENTER),
                                                      {records.get_name(dungeon)}));
    // Half opacity is only a look; the button still reports taps, and on_enter turns them down by
    // its own checks.
    btn_enter_->set_alpha(open ? 1.0F : 0.5F);
  }
  if (btn_direct_) {
    // The direct button appears just when the dungeon is open and no free entry is left.
    if (open && !free)
      btn_direct_->show();
    else
      btn_direct_->hide();
  }
  refresh_party();
  return true;
}

// Fire mountain and the boss dungeon have no separate first run, so they fall through to true.
bool item::is_replay_open() const {
  auto& rules = logic::dungeon_manager::getInstance();
  if (type_ == TYPE_DRAGON) return rules.did_clear_dragon();
  if (type_ == TYPE_TRIAL) return rules.did_clear_trial();
  return true;
}

bool item::check_dragon_entry() const {
  if (type_ == TYPE_TRIAL) return is_replay_open();
  if (type_ != TYPE_DRAGON) return true;
  // The clear test comes before the inventory test, because the latter can show its popup, which
  // has no place on a card that cannot be entered anyway.
  if (!logic::dungeon_manager::getInstance().did_clear_dragon()) return false;
  // A hunt pays a ring pet: with the inventory full the take would be refused. Offline
  // the replay is played like every other paid entry: the fee decides.
  return !::vesk::contents::equipment::api::ring_pet_rewards().check_inventory_max(true);
}

// Handles the free entry itself and hands over to on_direct_enter when none is left, so both
// buttons then lead to the same confirmation.
void item::on_enter() {
  if (did_click_ || type_ < 0 || !dungeon_select_util::can_enter_stage(dungeon_index())) return;
  if (!check_dragon_entry()) return;
  if (!logic::dungeon_cooltime_manager::getInstance().is_enable_use()) {
    on_direct_enter();
    return;
  }
  // did_click_ is set only after the fee call succeeds, so a refusal leaves the card ready for
  // another tap, while a second tap after success enters nothing twice.
  if (!logic::dungeon_manager::getInstance().use_admission_fee(false)) return;
  did_click_ = true;
  texts::play_click();
  dungeon_select_util::enter(game_type_of(type_));
}

// Asks first and enters in the callback. did_click_ stays false while the question is open, so a
// player who declines can tap again.
void item::on_direct_enter() {
  if (did_click_ || type_ < 0 || !dungeon_select_util::can_enter_stage(dungeon_index())) return;
  if (!check_dragon_entry()) return;
  texts::play_click();
  std::weak_ptr<item> weak = weak_from_this();
  dungeon_select_util::confirm_paid_entry(logic::dungeon_info_manager::getInstance().get_name(dungeon_index()),
                                          platform::weak_call(weak, [](item& in_self) {
                                            // Time passes between question and answer, so the card
                                            // may already have been entered or have lost its type;
                                            // both are tested again. The weak pointer covers a
                                            // card destroyed meanwhile.
                                            if (in_self.did_click_ || in_self.type_ < 0) return;
                                            in_self.did_click_ = true;
                                            dungeon_select_util::enter(game_type_of(in_self.type_));
                                          }));
}

bool item::reset() { return true; }

bool item::clear() {
  btn_enter_ = kit::clear_text_btn(btn_enter_);
  btn_direct_ = kit::clear_sprite(btn_direct_);
  txt_stage_ = kit::clear_text(txt_stage_);
  txt_condition_ = kit::clear_text(txt_condition_);
  // The base clears last, after the card's own children.
  return party_card::clear();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list
