/*
 * Puts a question between the card's choose button and the choice itself. A tap runs on_choose(),
 * which only opens the confirm popup; the popup's yes runs on_confirm(), which hands this card's
 * event and window to choose().
 */
#include "contents/pet/pet_card_choice/pet_card_choice.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_card_choice {

using ::vesk::logic::lang::lang_manager;

pet_card_choice::pet_card_choice(int in_type, bool in_is_auto_remove)
    : card_choice_abstract(in_type, in_is_auto_remove, "PET_PICK") {}

void pet_card_choice::on_choose() {
  // Once a choice stands, a further tap opens no second question.
  if (is_chosen_) return;
  ::vesk::ui::popups::popups_util::play_click();
  auto& lang = lang_manager::getInstance();
  // The name is wrapped in colour markup first, then filled into the sentence, so the name alone
  // is tinted.
  const std::string name = ::vesk::ui::util::gpu::util::str_html_text(
      ::vesk::obj::pet::logic::pet_manager::getInstance().get_name(pet_index_), "33FF00");
  // The question can outlive the card. If the card is gone when yes is pressed, lock() gives null
  // and nothing is chosen.
  std::weak_ptr<display_object> weak = weak_from_this();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      lang.get_text_using_str("CONFIRM"), lang_manager::fill(lang.get_text_using_str("PET_CHOICE_CONFIRM"), {name}),
      [weak] {
        if (auto self = std::static_pointer_cast<pet_card_choice>(weak.lock())) (void)self->on_confirm();
      },
      true, lang.get_text_using_str("PET_CHOICE"));
}

bool pet_card_choice::on_confirm() {
  return choose(::vesk::logic::game::game_enum::EVENT_PET_CHOICE, common_lib::popup::popup_enums::POPUP_PET_CHOICE);
}

}  // namespace vesk::contents::pet::pet_card_choice
