/*
 * Shows the pet's star, the next one and the item price, and raises the star in two steps. A tap
 * runs on_star_add, which only asks a question naming the refund; the answer runs on_confirm,
 * which hands the request to the pet manager. Neither step changes the page's texts, which are
 * written by refresh from the current pet and user data.
 */
#include "contents/pet/contents/growth/star_up/star_up.h"

#include <string>

#include "contents/pet/contents/growth/growth_util.h"
#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/page_info.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::growth::star_up {

namespace {

using kit = ui::util::gpu::util;
using vesk::obj::pet::logic::pet_manager;
// The pay type that btn_level_up takes for star-add items, so the cost passed with it is a number
// of items and not a currency amount.
constexpr int32_t PAY_STAR_ADD_ITEM = -1;

using ::vesk::contents::pet::contents::growth::growth_util;

}  // namespace

std::shared_ptr<star_up> star_up::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto made = platform::make_node<star_up>(TYPE, std::move(in_atlas));
  made->construct();
  return made;
}

void star_up::init() {
  const auto font = ui::popups::popups_util::font();
  // The current and next star are separate fields so that the next can have its own colour and be
  // hidden alone. They overlap from x = 100 to 170, so a longer star string would run into the
  // next one.
  txt_star_ = kit::init_text(this, 20, 10, 150, 30, 22, 0xFFFFFF, font, "left", "center");
  txt_star_next_ = kit::init_text(this, 100, 10, 120, 30, 22, 0x00FF00, font, "left", "center");
  txt_desc_ = kit::init_text(this, 20, 50, 440, 60, 17, 0xFFFFFF, font, "left", "top");
  kit::set_text(txt_desc_.get(), growth_util::text("STAR_UP_DESC"));
  txt_have_ = kit::init_text(this, 20, 120, 440, 26, 17, 0xFFE680, font, "left", "center");
  init_main_btn(growth_util::text("STAR_UP"));
}

bool star_up::refresh() {
  const auto* pet = shown_pet();
  if (!pet) return false;
  auto& pets = pet_manager::getInstance();
  const int32_t star = pet->star();
  // At star 3 the fields read as the strings for 3 with an arrow and for 4 in green. From STAR_MAX
  // on, only the current star remains; the next field keeps its old text but is hidden, and so has
  // to be made visible again in the other branch.
  if (star >= STAR_MAX) {
    kit::set_text(txt_star_.get(), pets.str_star(star));
    txt_star_next_->set_visible(false);
  } else {
    kit::set_text(txt_star_.get(), pets.str_star(star) + " ->");
    kit::set_text(txt_star_next_.get(), pets.str_star(star + 1));
    txt_star_next_->set_visible(true);
  }
  // The button follows the cost and not STAR_MAX: a cost below 1 means there is nothing to buy at
  // this star, and the button is hidden.
  const int32_t cost = pet_manager::get_star_add_cost(star);
  if (cost < 1) {
    btn_main_->hide();
  } else {
    btn_main_->set_info(PAY_STAR_ADD_ITEM, cost);
    btn_main_->show();
  }
  // The cast drops any fraction of the balance before the thousands separators are added.
  const auto have = static_cast<long long>(vesk::logic::user::user_data::getInstance().star_up_point());
  kit::set_text(txt_have_.get(), vesk::logic::lang::lang_manager::fill(growth_util::text("STAR_ADD_ITEM_HAVE"),
                                                                       {ui::popups::popups_util::thousands(have)}));
  return true;
}

// Worked out from the pet's present reinforcement level and star at each call, so it has to be
// read before the star is raised. A pet that is not owned gives 0.
double star_up::refund() const {
  const auto* pet = growth_util::owned(pet_index_);
  if (!pet) return 0;
  return vesk::logic::formula::formula_manager::getInstance().get_total_rebirth_point(pet->reinforcement_lv(),
                                                                                      pet->star());
}

bool star_up::on_star_add() {
  if (!growth_util::owned(pet_index_)) return false;
  // The items are checked by the pet manager after the confirmation.
  const auto amount =
      kit::str_html_text(ui::popups::popups_util::thousands(static_cast<long long>(refund())), "FF6600");
  // The confirmation can outlive the page, so its callback holds a weak pointer and does nothing
  // once the page is gone or disposed.
  std::weak_ptr<display_object> weak = weak_from_this();
  return growth_util::ask_confirm(vesk::logic::lang::lang_manager::fill(growth_util::text("STAR_UP_CONFIRM"), {amount}),
                                  [weak] {
                                    auto self = std::static_pointer_cast<star_up>(weak.lock());
                                    if (self && !self->is_disposed()) (void)self->on_confirm();
                                  });
}

// The pet manager has the last word, as nothing was reserved when the question opened. The effect
// plays only if it accepts.
bool star_up::on_confirm() {
  if (pet_index_ < 0) return false;
  if (!pet_manager::getInstance().star_add(pet_index_)) return false;
  growth_util::play_growth_effect();
  return true;
}

void star_up::dispose() {
  // A second call returns here, so the fields and the base are torn down once.
  if (is_disposed()) return;
  txt_star_ = kit::clear_text(txt_star_);
  txt_star_next_ = kit::clear_text(txt_star_next_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_have_ = kit::clear_text(txt_have_);
  growth_page::dispose();
}

}  // namespace vesk::contents::pet::contents::growth::star_up
