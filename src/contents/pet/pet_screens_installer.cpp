/*
 * Connects popup ids to the pet window classes, so that the popup factory can be asked for a pet
 * window by id alone. The start-up entry at the end names install() as its function, and install()
 * adds the kinds one by one to the shared factory. It hands over classes and ids, not window
 * objects.
 */
#include "contents/pet/pet_screens_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_card_brief/pet_card_brief.h"
#include "contents/pet/pet_card_choice/pet_card_choice.h"
#include "contents/pet/pet_card_choice_for_trade/pet_card_choice_for_trade.h"
#include "contents/pet/pet_choice/pet_choice.h"
#include "contents/pet/pet_choice_for_trade/pet_choice_for_trade.h"
#include "contents/pet/pet_compose_confirm/pet_compose_confirm.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"
#include "contents/pet/pet_pick/pet_pick.h"
#include "contents/pet/pet_rebirth_stone_restore/pet_rebirth_stone_restore.h"
#include "contents/pet/pet_special_ability/pet_special_ability.h"
#include "logic/services/start_up.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::pet {

void pet_screens_installer::install() {
  using common_lib::popup::popup_enums;
  // The factory is a process-wide singleton, so the kinds added here outlast this call.
  auto& factory = vesk::ui::popup::gpu::popup_factory::getInstance();
  // The window class is a template argument, which is why the header of each window named below is
  // included above.
  factory.add_kind<pet_manage_dungeon::pet_manage_dungeon>(popup_enums::POPUP_PET_MANAGE_DUNGEON);
  factory.add_kind<pet_choice::pet_choice>(popup_enums::POPUP_PET_CHOICE);
  factory.add_kind<pet_card_choice::pet_card_choice>(popup_enums::POPUP_PET_CARD_CHOICE);
  factory.add_kind<pet_choice_for_trade::pet_choice_for_trade>(popup_enums::POPUP_PET_CHOICE_FOR_TRADE);
  factory.add_kind<pet_card_choice_for_trade::pet_card_choice_for_trade>(popup_enums::POPUP_PET_CARD_CHOICE_FOR_TRADE);
  factory.add_kind<pet_compose_confirm::pet_compose_confirm>(popup_enums::POPUP_PET_COMPOSE_CONFIRM);
  factory.add_kind<pet_special_ability::pet_special_ability>(popup_enums::POPUP_PET_SPECIAL_ABILITY);
  factory.add_kind<pet_rebirth_stone_restore::pet_rebirth_stone_restore>(popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE);
  factory.add_kind<pet_card_brief::pet_card_brief>(popup_enums::POPUP_PET_CARD_BRIEF);
  factory.add_kind<pet_card::pet_card>(popup_enums::POPUP_PET_CARD);
  factory.add_kind<pet_manage::pet_manage>(popup_enums::POPUP_PET_MANAGE);
  // pet_pick derives from pet_card_brief but has its own id; opened under the brief card's id, the
  // window would lack the tutorial handling.
  factory.add_kind<pet_pick::pet_pick>(popup_enums::POPUP_PET_PICK);
}

VESK_START_UP(features, pet_screens, &pet_screens_installer::install)

}  // namespace vesk::contents::pet
