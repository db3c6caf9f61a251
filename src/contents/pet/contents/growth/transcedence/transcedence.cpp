/*
 * Shows what the next transcendence level takes and raises the level after a confirmation. A tap
 * runs on_transcedence, which tests star, cards and rubies in that order and opens the question
 * only if all three pass; the answer runs on_confirm, where the pet manager decides. The page is
 * redrawn by refresh, which is also called on ruby changes while the listener from add_event is
 * held. Prices and card counts are asked of the pet manager by level in both the redraw and the
 * tap, so the two use the same figures.
 */
#include "contents/pet/contents/growth/transcedence/transcedence.h"

#include <string>

#include "contents/pet/contents/growth/growth_util.h"
#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/page_info.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::growth::transcedence {

namespace {

using kit = ui::util::gpu::util;
using vesk::obj::pet::logic::pet_manager;
constexpr int32_t PAY_RUBY = 4;
// Used for the button's enabled state, the red notice and the check on the tap, which therefore
// agree.
constexpr int32_t STAR_NEEDED = 5;

using ::vesk::contents::pet::contents::growth::growth_util;

}  // namespace

std::shared_ptr<transcedence> transcedence::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto made = platform::make_node<transcedence>(TYPE, std::move(in_atlas));
  made->construct();
  return made;
}

void transcedence::init() {
  const auto font = ui::popups::popups_util::font();
  txt_level_ = kit::init_text(this, 20, 10, 120, 30, 22, 0xFFFFFF, font, "left", "center");
  txt_level_next_ = kit::init_text(this, 95, 10, 120, 30, 22, 0x00FF00, font, "left", "center");
  txt_desc_ = kit::init_text(this, 20, 50, 440, 50, 17, 0xFFFFFF, font, "left", "top");
  auto& stats = vesk::obj::unit::stat::stat_manager::getInstance();
  // The numbers in the description come from code, the second being LV_MAX_RISE, 200. The cast to
  // int is needed because std::to_string prints a double with six decimals.
  kit::set_text(txt_desc_.get(),
                vesk::logic::lang::lang_manager::fill(
                    growth_util::text("TRANSCEDENCE_DESC"),
                    {std::to_string(static_cast<int>(stats.convert_to_percent(0.1))), std::to_string(LV_MAX_RISE)}));
  txt_star_desc_ = kit::init_text(this, 20, 104, 440, 26, 17, 0xFF3030, font, "left", "center");
  kit::set_text(txt_star_desc_.get(), growth_util::text("TRANSCEDENCE_STAR_DESC"));
  txt_card_ = kit::init_text(this, 20, 134, 440, 26, 17, 0xFFE680, font, "left", "center");
  init_main_btn(growth_util::text("TRANSCEDENCE"));
}

bool transcedence::add_event() {
  if (!part_abstract::add_event()) return false;
  // The page holds the listener handle, so the callback takes a weak pointer to avoid keeping its
  // own page alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  ruby_ = platform::listen(vesk::logic::user::user_data::getInstance(),
                           vesk::logic::user::user_data::EVENT_REFRESH_RUBY, [weak](const platform::common_event&) {
                             auto self = std::static_pointer_cast<transcedence>(weak.lock());
                             if (self && !self->is_disposed()) (void)self->refresh();
                           });
  return true;
}

bool transcedence::remove_event() {
  if (!part_abstract::remove_event()) return false;
  // Emptying the handle drops the listener, so ruby changes no longer redraw a page that is not
  // shown.
  ruby_ = {};
  return true;
}

bool transcedence::refresh() {
  const auto* pet = shown_pet();
  if (!pet) return false;
  auto& stats = vesk::obj::unit::stat::stat_manager::getInstance();
  const int32_t level = pet->transcedence_lv();
  const int32_t star = pet->star();
  // At level 3 the fields show the strings for 3 with an arrow and for 4 in green. At LEVEL_MAX,
  // 10, the next field is hidden and the current one is written from the constant.
  if (level < LEVEL_MAX) {
    kit::set_text(txt_level_.get(), stats.str_reinforcement(level) + " ->");
    kit::set_text(txt_level_next_.get(), stats.str_reinforcement(level + 1));
    txt_level_next_->set_visible(true);
  } else {
    kit::set_text(txt_level_.get(), stats.str_reinforcement(LEVEL_MAX));
    txt_level_next_->set_visible(false);
  }
  // The cards held come first and the cards needed second, matching the order of the placeholders
  // in the text.
  kit::set_text(txt_card_.get(), vesk::logic::lang::lang_manager::fill(
                                     growth_util::text("TRANSCEDENCE_NEED_CARD"),
                                     {std::to_string(pet->card_count()),
                                      std::to_string(pet_manager::get_transcedence_card_count(level))}));
  // Star and level act separately: a low star disables the button but leaves it in view with its
  // price, while the maximum level hides it. At star 4 the button is disabled and the red notice
  // shows; at star 5 both are reversed.
  btn_main_->set_enabled(star >= STAR_NEEDED);
  if (level < LEVEL_MAX) {
    btn_main_->set_info(PAY_RUBY, pet_manager::get_transcedence_cost(level));
    btn_main_->show();
  } else {
    btn_main_->hide();
  }
  txt_star_desc_->set_visible(star < STAR_NEEDED);
  return true;
}

// Nothing is spent here. Each failed check gives its own message and returns at once, so a pet
// short of both cards and rubies reports only the cards.
bool transcedence::on_transcedence() {
  const auto* pet = growth_util::owned(pet_index_);
  if (!pet) return false;
  auto& pets = pet_manager::getInstance();
  using vesk::logic::lang::lang_enum;
  const int32_t level = pet->transcedence_lv();
  // The button is already disabled below this star, but the method is public and can be called
  // without a tap.
  if (pet->star() < STAR_NEEDED) {
    (void)pets.show_message(lang_enum::TRANSCEDENCE_STAR_DESC);
    return false;
  }
  if (pet->card_count() < pet_manager::get_transcedence_card_count(level)) {
    (void)pets.show_message(lang_enum::TRANSCEDENCE_CARD_SHORATGE);
    return false;
  }
  // The comparison is strict, so a balance exactly equal to the cost passes. A shortage opens the
  // shop's popup for rubies instead of a plain message.
  if (vesk::logic::user::user_data::getInstance().ruby() < pet_manager::get_transcedence_cost(level)) {
    (void)vesk::logic::services::shop().show_cost_shortage_popup(PAY_RUBY);
    return false;
  }
  // The question may be answered after the page has been disposed; the weak pointer and the
  // is_disposed test then drop the answer.
  std::weak_ptr<display_object> weak = weak_from_this();
  return growth_util::ask_confirm(growth_util::text("TRANSCEDENCE_CONFIRM"), [weak] {
    auto self = std::static_pointer_cast<transcedence>(weak.lock());
    if (self && !self->is_disposed()) (void)self->on_confirm();
  });
}

// The checks made on the tap are not repeated here, though balances can change while the question
// is open; the result of the pet manager's call decides, and a refusal plays no effect.
bool transcedence::on_confirm() {
  if (pet_index_ < 0) return false;
  if (!pet_manager::getInstance().transcedence(pet_index_)) return false;
  growth_util::play_growth_effect();
  return true;
}

void transcedence::dispose() {
  if (is_disposed()) return;
  // Dropped before the texts are cleared, because refresh uses fields such as txt_level_next_
  // without a null test and a ruby event must not reach it halfway through.
  ruby_ = {};
  txt_level_ = kit::clear_text(txt_level_);
  txt_level_next_ = kit::clear_text(txt_level_next_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_star_desc_ = kit::clear_text(txt_star_desc_);
  txt_card_ = kit::clear_text(txt_card_);
  growth_page::dispose();
}

}  // namespace vesk::contents::pet::contents::growth::transcedence
