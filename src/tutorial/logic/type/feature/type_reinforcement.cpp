/*
 * Builds the reinforcement tutorial as an ordered list of steps in the constructor, using helpers
 * inherited from type_feature. The heroine and the pet go through the same tab and button
 * requests, so what each request means depends on its place in the list.
 */
#include "tutorial/logic/type/feature/type_reinforcement.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_reinforcement::type_reinforcement(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_REINFORCEMENT, in_tutorial, false, "tuto_reinforcement", "reinforcement") {
  using e = tutorial_enum;
  opening();
  // The heroine, from her card.
  guide(e::STATE_FIND_HERO, lang_enum::TUTO_REINFORCEMENT_1);
  loading();
  guide(e::STATE_FIND_REINFORCEMENT_TAB);
  talk(lang_enum::TUTO_REINFORCEMENT_2);
  guide(e::STATE_FIND_REINFORCEMENT_BTN);
  talk(lang_enum::TUTO_REINFORCEMENT_3);
  guide(e::STATE_FIND_CLOSE_BTN);
  // One pet, from its card in pet management.
  guide(e::STATE_FIND_PET_MENU);
  loading();
  guide(e::STATE_FIND_PET_IN_MANAGE);
  loading();
  guide(e::STATE_FIND_REINFORCEMENT_TAB);
  guide(e::STATE_FIND_REINFORCEMENT_BTN);
  talk(lang_enum::TUTO_REINFORCEMENT_4);
  // Two close requests follow each other because the pet's card was opened from pet management,
  // which has a close button of its own.
  guide(e::STATE_FIND_CLOSE_BTN);
  guide(e::STATE_FIND_PET_MANAGE_CLOSE_BTN);
  guide(e::STATE_FIND_START_BTN);
}

}  // namespace vesk::tutorial::logic::type::feature
