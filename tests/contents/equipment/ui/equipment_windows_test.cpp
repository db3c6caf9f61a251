// The windows of the equipment: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/album/equipment_album.h"
#include "contents/equipment/ui/album_debug/equipment_album_debug.h"
#include "contents/equipment/ui/brief/equipment_brief.h"
#include "contents/equipment/ui/brief/equipment_brief_album.h"
#include "contents/equipment/ui/brief/equipment_brief_album_with_arrow.h"
#include "contents/equipment/ui/brief/equipment_brief_not_have.h"
#include "contents/equipment/ui/brief/equipment_brief_using_vec.h"
#include "contents/equipment/ui/brief/equipment_brief_with_arrow.h"
#include "contents/equipment/ui/disassemble/equipment_disassemble.h"
#include "contents/equipment/ui/equipment_card_choice/equipment_card_choice.h"
#include "contents/equipment/ui/equipment_choice/equipment_choice.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/equipment_ring_sniper_choice.h"
#include "contents/equipment/ui/hero/hero_card/hero_card.h"
#include "contents/equipment/ui/hero/hero_manage/hero_manage.h"
#include "contents/equipment/ui/pick_multi_confirm/equipment_pick_multi_confirm.h"
#include "contents/equipment/ui/pick_multi_result/equipment_pick_multi_result.h"
#include "contents/equipment/ui/reinforcement/equipment_reinforcement.h"
#include "contents/equipment/ui/reset/equipment_reset.h"
#include "contents/equipment/ui/select_disassemble/equipment_select_disassemble.h"
#include "contents/equipment/ui/select_sell/equipment_select_sell.h"
#include "contents/equipment/ui/set_effect/equipment_set_effect.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

// Hands one table to the shared popup check, where each row ties a kind to the class that must be
// made for it and to the atlas that class must name. Both halves are needed, because atlases are
// shared: the normal and the PvP hero windows both name contents/hero_manage/hero_manage and
// differ only in class, and eight of the rows name contents/hero_card/hero_card. A kind wired to a
// sibling class could therefore still draw from the expected atlas, and only the class in its row
// would tell them apart.
TEST(equipment_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  // A new equipment window needs its own row here, with its header included above, or its kind
  // goes unchecked by this test. The atlas is compared as a name, so it must be written in full,
  // folder included, and it often differs from the window's own name: the reset window and the
  // sniper ring choice both use contents/pet_card/pet_card, and the debug album uses
  // contents/pet_manage/pet_manage. The multi-pick confirmation is the one row whose name begins
  // with app:, and that prefix is part of the expected text.
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_SELECT_DISASSEMBLE,
                      ::vesk::contents::equipment::ui::select_disassemble::equipment_select_disassemble,
                      "contents/equipment_select_action/equipment_select_action"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_SELECT_SELL,
                      ::vesk::contents::equipment::ui::select_sell::equipment_select_sell,
                      "contents/equipment_select_action/equipment_select_action"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_DISASSEMBLE,
                      ::vesk::contents::equipment::ui::disassemble::equipment_disassemble,
                      "contents/equipment_reinforcement/equipment_reinforcement"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_RESET, ::vesk::contents::equipment::ui::reset::equipment_reset,
                      "contents/pet_card/pet_card"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_REINFORCEMENT,
                      ::vesk::contents::equipment::ui::reinforcement::equipment_reinforcement,
                      "contents/equipment_reinforcement/equipment_reinforcement"),
      VESK_POPUP_KIND(E::POPUP_HERO_CARD, ::vesk::contents::equipment::ui::hero::hero_card::hero_card,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_HERO_MANAGE, ::vesk::contents::equipment::ui::hero::hero_manage::hero_manage,
                      "contents/hero_manage/hero_manage"),
      VESK_POPUP_KIND(E::POPUP_HERO_MANAGE_PVP, ::vesk::contents::equipment::ui::hero::hero_manage::hero_manage_pvp,
                      "contents/hero_manage/hero_manage"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_ALBUM, ::vesk::contents::equipment::ui::album::equipment_album,
                      "contents/equipment_album/equipment_album"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_ALBUM_DEBUG,
                      ::vesk::contents::equipment::ui::album_debug::equipment_album_debug,
                      "contents/pet_manage/pet_manage"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_ALBUM, ::vesk::contents::equipment::ui::brief::equipment_brief_album,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW,
                      ::vesk::contents::equipment::ui::brief::equipment_brief_album_with_arrow,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_CHOICE, ::vesk::contents::equipment::ui::equipment_choice::equipment_choice,
                      "contents/pet_choice/pet_choice"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_CARD_CHOICE,
                      ::vesk::contents::equipment::ui::equipment_card_choice::equipment_card_choice,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_RING_SNIPER_CHOICE,
                      ::vesk::contents::equipment::ui::equipment_ring_sniper_choice::equipment_ring_sniper_choice,
                      "contents/pet_card/pet_card"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM,
                      ::vesk::contents::equipment::ui::pick_multi_confirm::equipment_pick_multi_confirm,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_PICK_MULTI_RESULT,
                      ::vesk::contents::equipment::ui::pick_multi_result::equipment_pick_multi_result,
                      "contents/equipment_pick_multi_result/equipment_pick_multi_result"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_SET_EFFECT, ::vesk::contents::equipment::ui::set_effect::equipment_set_effect,
                      "contents/equipment_set_effect/equipment_set_effect"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF, ::vesk::contents::equipment::ui::brief::equipment_brief,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_NOT_HAVE,
                      ::vesk::contents::equipment::ui::brief::equipment_brief_not_have, "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_WITH_ARROW,
                      ::vesk::contents::equipment::ui::brief::equipment_brief_with_arrow,
                      "contents/hero_card/hero_card"),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_USING_VEC,
                      ::vesk::contents::equipment::ui::brief::equipment_brief_using_vec,
                      "contents/hero_card/hero_card"),
  });
}

}  // namespace
