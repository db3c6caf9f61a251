#include "tutorial/logic/type/feature/type_reward_box.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_reward_box::type_reward_box(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_REWARD_BOX, in_tutorial, true, "reward_box", "reward_box") {
  using e = tutorial_enum;
  opening();
  guide(e::STATE_FIND_REWARD_BOX_BTN, lang_enum::TUTO_REWARD_BOX_1);
  loading();
  talk(lang_enum::TUTO_REWARD_BOX_2);
  guide(e::STATE_FIND_REWARD_BOX_ITEM);
  loading();
  talk(lang_enum::TUTO_REWARD_BOX_3);
  find(e::STATE_FIND_REWARD_BOX_USE_STAR_STONE_BTN);
  step([this](const std::any& in_data) {
    // Recorded before the free opening can be tapped: the box is opened and its reward
    // given inside that tap, and a run cut short after it must not start again.
    save();
    point(in_data);
  });
  loading();
  talk(lang_enum::TUTO_REWARD_BOX_4);
  guide(e::STATE_FIND_CONFIRM_BTN);
  // The box inventory closed; then the weapon equipped from hero management.
  guide(e::STATE_FIND_CLOSE_BTN);
  guide(e::STATE_FIND_MENU_BTN);
  loading();
  guide(e::STATE_FIND_HERO_MENU);
  loading();
  find(e::STATE_FIND_SLOT, EQUIPMENT_INDEX_FOR_TUTO);
  show();
  guide(e::STATE_FIND_EQUIP_BTN);
  talk(lang_enum::TUTO_REWARD_BOX_5);
  guide(e::STATE_FIND_CLOSE_BTN);
  guide(e::STATE_FIND_MENU_CLOSE_BTN);
}

}  // namespace vesk::tutorial::logic::type::feature
