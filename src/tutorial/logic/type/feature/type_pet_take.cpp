/*
 * Builds both pet-draw lessons from one constructor, with their differences held in a draw record,
 * and adds a one-line lesson for duplicates. The start step gives the free draw and records the
 * id, then waits for a touch or goes on by itself. The menu branch is decided while the script is
 * being listed, so the same control can have a different step number in each lesson.
 */
#include "tutorial/logic/type/feature/type_pet_take.h"

#include <string>
#include <utility>

#include "logic/lang/lang_enum.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;
using vesk::obj::pet::logic::pet_enum;

namespace {

// One free draw of the pick type, saved with the free draws.
void give_free_draw(int32_t in_pick_type) {
  obj::pet::logic::pet_free::pet_free_info_manager::getInstance().add_count(in_pick_type, 1);
}

}  // namespace

type_pet_take::type_pet_take(int in_type, ui::tutorial* in_tutorial, std::string in_tag, std::string in_name,
                             draw in_draw)
    : type_feature(in_type, in_tutorial, true, std::move(in_tag), std::move(in_name)) {
  using e = tutorial_enum;
  // in_draw is captured by value because the step plays after the constructor has returned and its
  // parameter is gone.
  step([this, in_draw](const std::any&) {
    start_step();
    // Given and recorded together, before the player can do anything.
    give_free_draw(in_draw.pick_type);
    save();
    // One way forward is set up, not both: a touch after the spoken line for the first draw, the
    // timer for the second.
    if (in_draw.start_line != 0) {
      say(in_draw.start_line, true);
    } else {
      next_step(START_DELAY_MS);
    }
  });
  // Adds three steps for the second draw alone, so the gacha menu is asked for at step 1 in the
  // first lesson and at step 4 in the second.
  if (in_draw.through_menu) {
    guide(e::STATE_FIND_MENU_BTN, in_draw.menu_line);
    loading();
  }
  guide(e::STATE_FIND_GACHA_MENU);
  loading();
  // The pick shop's pet tab and its free draw; the draw's animation.
  show();
  loading();
  // No find precedes this show; its rectangle has to arrive with the step from the screen that
  // ended the loading.
  show();
  loading();
  // A second wait in a row: the lesson must be moved on twice before the party button is asked
  // for.
  loading();
  // The pet put in the party from pet management.
  guide(e::STATE_FIND_PARTY_BTN);
  loading();
  find(e::STATE_FIND_MEMBER_CHANGE_BTN, in_draw.party_slot);
  show();
  guide(e::STATE_FIND_PET_MANAGE_CLOSE_BTN, in_draw.pet_manage_close_line);
  guide(e::STATE_FIND_PICK_SHOP_CLOSE_BTN);
  guide(in_draw.last_request);
}

type_pet_take_1::type_pet_take_1(ui::tutorial* in_tutorial)
    : type_pet_take(tutorial_enum::TYPE_PET_TAKE_1, in_tutorial, "tuto_pet_take_1", "pet_take_1",
                    {.pick_type = pet_enum::PICK_TYPE_PREMIUM,
                     .party_slot = 0,
                     .start_line = lang_enum::TUTO_PET_TAKE_1,
                     .through_menu = false,
                     .menu_line = 0,
                     .last_request = tutorial_enum::STATE_FIND_START_BTN,
                     .pet_manage_close_line = 0}) {}

type_pet_take_2::type_pet_take_2(ui::tutorial* in_tutorial)
    : type_pet_take(tutorial_enum::TYPE_PET_TAKE_2, in_tutorial, "tuto_pet_take_2", "pet_take_2",
                    {.pick_type = pet_enum::PICK_TYPE_NORMAL,
                     .party_slot = 1,
                     .start_line = 0,
                     .through_menu = true,
                     .menu_line = lang_enum::TUTO_PET_TAKE_2_1,
                     .last_request = tutorial_enum::STATE_FIND_MENU_CLOSE_BTN,
                     .pet_manage_close_line = lang_enum::TUTO_PET_TAKE_2_2}) {}

type_pet_card::type_pet_card(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_PET_CARD, in_tutorial, false, "tuto_pet_card", "pet_card") {
  // Tracks the start itself instead of calling start_step, which would also mask the whole screen.
  step([this](const std::any&) {
    track("start");
    say(lang_enum::TUTO_PET_CARD_1, true);
  });
}

}  // namespace vesk::tutorial::logic::type::feature
