/*
 * Lists the equipment lesson as one flat script. The constructor only queues the steps;
 * type_feature plays them later by index. The order is an agreement with the screens that answer:
 * an entry added or dropped shifts the number of every later step.
 */
#include "tutorial/logic/type/feature/type_equipment.h"

#include "contents/equipment/api/equipment_card_grants.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_equipment::type_equipment(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_EQUIPMENT, in_tutorial, true, "tuto_equipment", "equipment") {
  using e = tutorial_enum;
  step([this](const std::any&) {
    start_step();
    // Given and recorded together, before the player can do anything.
    ::vesk::contents::equipment::api::card_grants().take_card(CARD_TYPE_WEAPON_PREMIUM, CARD_COUNT, true);
    save();
    next_step(START_DELAY_MS);
  });
  // The grant step is 0, so this guide takes steps 1 and 2, the loading 3 and the talk 4.
  guide(e::STATE_FIND_MENU_BTN, lang_enum::TUTO_EQUIPMENT_1);
  loading();
  talk(lang_enum::TUTO_EQUIPMENT_2);
  // Two draws in the pick shop's equipment tab, each closing its brief.
  guide(e::STATE_FIND_GACHA_MENU);
  loading();
  guide(e::STATE_FIND_GATE_EQUIPMENT);
  loading();
  guide(e::STATE_FIND_BUY_BTN);
  loading();
  talk(lang_enum::TUTO_EQUIPMENT_3);
  guide(e::STATE_FIND_CLOSE_BTN);
  guide(e::STATE_FIND_BUY_BTN);
  loading();
  talk(lang_enum::TUTO_EQUIPMENT_4);
  guide(e::STATE_FIND_CLOSE_BTN);
  guide(e::STATE_FIND_PICK_SHOP_CLOSE_BTN);
  // In hero management one weapon is disassembled, the other reinforced.
  guide(e::STATE_FIND_HERO_MENU);
  loading();
  // A guide carries no payload, so the find with the equipment index and its show are listed
  // apart; they still count as two steps.
  find(e::STATE_FIND_SLOT, EQUIPMENT_INDEX_FOR_TUTO);
  show();
  guide(e::STATE_FIND_DISASSEMBLE_BTN);
  loading();
  guide(e::STATE_FIND_DISASSEMBLE_BTN_IN_DISASSEMBLE_POPUP);
  talk(lang_enum::TUTO_EQUIPMENT_5);
  guide(e::STATE_FIND_CONFIRM_BTN);
  // The same index again: both draws gave this weapon, so one is left after the disassembly.
  find(e::STATE_FIND_SLOT, EQUIPMENT_INDEX_FOR_TUTO);
  show();
  guide(e::STATE_FIND_REINFORCEMENT_BTN);
  loading();
  talk(lang_enum::TUTO_EQUIPMENT_6);
  guide(e::STATE_FIND_REINFORCEMENT_DO_BTN);
  talk(lang_enum::TUTO_EQUIPMENT_7);
  guide(e::STATE_FIND_REINFORCEMENT_CLOSE_BTN);
  guide(e::STATE_FIND_CLOSE_BTN);
  guide(e::STATE_FIND_MENU_CLOSE_BTN);
}

}  // namespace vesk::tutorial::logic::type::feature
