/*
 * Shared base behaviour of the card's pages: a progress line, a current-versus-next stat
 * comparison and a priced level-up button. init builds these parts and routes the button's click
 * event to on_click. fill then updates all three together from the values passed in, and may be
 * called repeatedly. dispose releases the listener and the parts before handing over to the base
 * class.
 */
#include "contents/equipment/ui/hero/card/card_page.h"

#include "contents/equipment/ui/hero/card/btn_level_up.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/pet/ui/stat_lv_up/stat_group.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::hero::card {

namespace {
using kit = ::vesk::ui::util::gpu::util;
}  // namespace

void card_page::init() {
  txt_level_ = kit::init_text(this, 0, 0, WIDTH, 30, 22, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(), "right",
                              "center", true);
  stat_group_ = ::vesk::obj::pet::ui::stat_lv_up::stat_group::create();
  stat_group_->set_position(20, 34);
  add_child(stat_group_);
  btn_ = btn_level_up::create(atlas_, "card/btn_lv_up");
  btn_->set_position((WIDTH - btn_level_up::WIDTH) / 2, 34 + 5 * 26 + 2);
  add_child(btn_);
  // shared_from_this requires a shared_ptr to own the page already, so init cannot run from a
  // constructor. The listener captures only a weak pointer, so the page's own button does not keep
  // the page alive.
  std::weak_ptr<card_page> weak = std::static_pointer_cast<card_page>(shared_from_this());
  click_ = platform::listen(
      *btn_, btn_level_up::EVENT_CLICK,
      platform::weak_call(weak, [](card_page& in_self, const platform::common_event&) { in_self.on_click(); }));
}

std::string card_page::progress_text(const std::string& in_now, int32_t in_value, int32_t in_max) {
  // With in_now "3", value 3 and maximum 10 this gives "3->4(Max10)", the 4 in green; at value 10
  // and in_now "10" it gives "10(Max10)". The maximum stays argument {2} in both formats, so one
  // argument list serves both.
  const bool below = in_value < in_max;
  return ::vesk::logic::lang::lang_manager::fill(
      below ? "{0}->{1}(Max{2})" : "{0}(Max{2})",
      {in_now, below ? kit::str_html_text(std::to_string(in_value + 1), "00FF00") : std::string(),
       std::to_string(in_max)});
}

void card_page::fill(const std::string& in_now, int32_t in_value, int32_t in_max, int32_t in_lv,
                     int32_t in_reinforcement_lv, int32_t in_next_lv, int32_t in_next_reinforcement_lv,
                     int32_t in_pay_type, double in_cost) {
  kit::set_text(txt_level_.get(), progress_text(in_now, in_value, in_max));
  // Both builds share one ability container, as the heroine's own build does.
  ::vesk::obj::unit::stat::unit_stat now;
  ::vesk::obj::unit::stat::unit_stat next;
  ::vesk::logic::ability::ability_container abilities;
  // The two builds differ only in level and reinforcement level, so the comparison shows what the
  // next step changes.
  auto& heroes = ::vesk::obj::hero::logic::hero_manager::getInstance();
  (void)heroes.refresh_stat(&now, &abilities, in_lv, in_reinforcement_lv, TEAM_MY, -1);
  (void)heroes.refresh_stat(&next, &abilities, in_next_lv, in_next_reinforcement_lv, TEAM_MY, -1);
  stat_group_->set_info(now, next);
  // At or above the maximum the button is hidden and its price left untouched.
  if (in_value < in_max) {
    (void)btn_->set_info(in_pay_type, in_cost);
    btn_->show();
  } else {
    btn_->hide();
  }
}

void card_page::celebrate() {
  (void)::vesk::logic::battle::battle_manager::getInstance().make_level_up_effect(-1, -1);
  (void)::vesk::sound::sound_manager::getInstance().play_effect(::vesk::sound::sound_enum::SOUND_LEVEL_UP);
}

void card_page::dispose() {
  // A repeated call returns here, so the parts are released once.
  if (is_disposed()) return;
  click_ = {};
  txt_level_ = kit::clear_text(txt_level_);
  stat_group_ = kit::clear_sprite(stat_group_);
  btn_ = kit::clear_sprite(btn_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::hero::card
