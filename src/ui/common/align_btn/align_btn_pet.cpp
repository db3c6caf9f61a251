/*
 * Offers a different set of sort kinds for each use of the pet list. create() passes the show type
 * to the constructor, and construct() then calls init_types(), which branches on it.
 */
#include "ui/common/align_btn/align_btn_pet.h"

#include "logic/lang/lang_enum.h"

namespace vesk::ui::common::align_btn {

using logic::lang::lang_enum;

std::shared_ptr<align_btn_pet> align_btn_pet::create(const std::shared_ptr<platform::texture>& in_align_tex,
                                                     const std::shared_ptr<platform::texture>& in_sort_tex,
                                                     const std::shared_ptr<platform::texture>& in_selected_tex,
                                                     const std::shared_ptr<platform::texture>& in_normal_tex,
                                                     int in_show_type) {
  // The show type has to go in through the constructor: construct() already reads it by way of
  // init_types().
  auto b = platform::make_node<align_btn_pet>(in_show_type);
  b->construct(in_align_tex, in_sort_tex, in_selected_tex, in_normal_tex);
  return b;
}

void align_btn_pet::init_types() {
  switch (show_type_) {
    case SHOW_TYPE_ALL:
      add_type(TYPE_STAR, text(lang_enum::ALIGN_TYPE_STAR));
      add_type(TYPE_DPS, text(lang_enum::ALIGN_TYPE_DPS));
      add_type(TYPE_HAVE, text(lang_enum::ALIGN_TYPE_PET_HAVE));
      break;
    // Kind 0 is not registered here or for the reset type, so callers should give reset() one of
    // the listed kinds; its default of 0 would leave the caption empty.
    case SHOW_TYPE_COMPOSE:
      add_type(TYPE_PICK_NORMAL, text(lang_enum::ALIGN_TYPE_PICK_NORMAL));
      add_type(TYPE_PICK_PREMIUM, text(lang_enum::ALIGN_TYPE_PICK_PREMIUM));
      break;
    case SHOW_TYPE_RESET:
      // Shares its caption with TYPE_STAR but has its own id, so the receiver can tell them apart.
      // The caption map is ordered by id, not by registration, which puts this kind (9) after 2,
      // 3, 4 and 6.
      add_type(TYPE_STAR_ORIGIN, text(lang_enum::ALIGN_TYPE_STAR));
      add_type(TYPE_LV, text(lang_enum::ALIGN_TYPE_LV));
      add_type(TYPE_REINFORCEMENT_LV, text(lang_enum::ALIGN_TYPE_REINFORCEMENT_LV));
      add_type(TYPE_TRANSCEDENCE_LV, text(lang_enum::ALIGN_TYPE_TRANSCEDENCE));
      add_type(TYPE_CARD_COUNT, text(lang_enum::ALIGN_TYPE_CARD_COUNT));
      break;
    // An unknown show type, say 7, gets these six kinds instead of an empty list.
    default:  // SHOW_TYPE_HAVE and any value not listed
      add_type(TYPE_STAR, text(lang_enum::ALIGN_TYPE_STAR));
      add_type(TYPE_DPS, text(lang_enum::ALIGN_TYPE_DPS));
      add_type(TYPE_LV, text(lang_enum::ALIGN_TYPE_LV));
      add_type(TYPE_REINFORCEMENT_LV, text(lang_enum::ALIGN_TYPE_REINFORCEMENT_LV));
      add_type(TYPE_TRANSCEDENCE_LV, text(lang_enum::ALIGN_TYPE_TRANSCEDENCE));
      add_type(TYPE_CARD_COUNT, text(lang_enum::ALIGN_TYPE_CARD_COUNT));
      break;
  }
}

}  // namespace vesk::ui::common::align_btn
