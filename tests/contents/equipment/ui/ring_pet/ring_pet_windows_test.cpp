// The windows of the ring pets: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/ring_pet/album/ring_pet_album.h"
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief.h"
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_with_arrow.h"
#include "contents/equipment/ui/ring_pet/choice/ring_pet_card_choice.h"
#include "contents/equipment/ui/ring_pet/choice/ring_pet_choice.h"
#include "contents/equipment/ui/ring_pet/disassemble/ring_pet_disassemble.h"
#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_reinforcement.h"
#include "contents/equipment/ui/ring_pet/select/ring_pet_select_popups.h"
#include "contents/equipment/ui/ring_pet_material/ring_pet_material_brief.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

// Each entry ties a popup kind to the class that must be created for it and to the atlas path that
// window must name. Several windows draw from one atlas: the three briefs and the card choice
// share hero_card, and disassembly shares its atlas with reinforcement. The atlas alone would
// therefore not reveal two swapped kinds, which is why the class is checked too. When a window
// moves to another class or atlas, its entry has to change with it, and a new ring pet kind is
// covered only once it is added to this list.
TEST(ring_pet_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_RING_PET_BRIEF, ::vesk::contents::equipment::ui::ring_pet::brief::ring_pet_brief,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_BRIEF_NOT_HAVE,
                      ::vesk::contents::equipment::ui::ring_pet::brief::ring_pet_brief_not_have,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_BRIEF_WITH_ARROW,
                      ::vesk::contents::equipment::ui::ring_pet::brief::ring_pet_brief_with_arrow,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_SELECT_SELL,
                      ::vesk::contents::equipment::ui::ring_pet::select::ring_pet_select_sell,
                      "contents/equipment_select_action/equipment_select_action"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_SELECT_DISASSEMBLE,
                      ::vesk::contents::equipment::ui::ring_pet::select::ring_pet_select_disassemble,
                      "contents/equipment_select_action/equipment_select_action"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_DISASSEMBLE,
                      ::vesk::contents::equipment::ui::ring_pet::disassemble::ring_pet_disassemble,
                      "contents/equipment_reinforcement/equipment_reinforcement"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_REINFORCEMENT,
                      ::vesk::contents::equipment::ui::ring_pet::reinforcement::ring_pet_reinforcement,
                      "contents/equipment_reinforcement/equipment_reinforcement"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_CHOICE, ::vesk::contents::equipment::ui::ring_pet::choice::ring_pet_choice,
                      "contents/pet_choice/pet_choice"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_CARD_CHOICE,
                      ::vesk::contents::equipment::ui::ring_pet::choice::ring_pet_card_choice,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_ALBUM, ::vesk::contents::equipment::ui::ring_pet::album::ring_pet_album,
                      "contents/pet_manage/pet_manage"),
      VESK_POPUP_KIND(E::POPUP_RING_PET_MATERIAL_BRIEF,
                      ::vesk::contents::equipment::ui::ring_pet_material::ring_pet_material_brief,
                      "contents/ingredient_brief/ingredient_brief"),
  });
}

}  // namespace
