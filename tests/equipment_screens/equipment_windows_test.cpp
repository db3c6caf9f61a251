// The windows the equipment add from their installer: each kind is made as its own class.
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

// Checks a table that ties each window kind of the equipment to the C++ class that has to stand
// behind it. A row joins one enumerator of popup_enums with one fully qualified class, and the
// whole table goes to the shared helper expect_popup_kinds in a single call, so the test holds no
// loop or state of its own. It is a plain TEST without a fixture: whatever the helper needs before
// a window can be made is not prepared here. The row order carries no meaning, since no row builds
// on the one before it.
TEST(equipment_windows, each_kind_opens_as_its_own_window) {
  // The table has 22 rows, and no kind or class stands in two of them. Kinds with nearly the same
  // name keep separate rows because they differ only by class: POPUP_HERO_MANAGE expects
  // hero_manage while POPUP_HERO_MANAGE_PVP expects hero_manage_pvp, and the plain, album, arrow,
  // not-have and using-vec forms of the brief are told apart in the same way. A new equipment
  // window needs its own row here, because a kind left out of the list is simply not checked. Its
  // class must also be a complete, included type if the helper is to compare it with the window
  // made.
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_SELECT_DISASSEMBLE,
                      ::vesk::contents::equipment::ui::select_disassemble::equipment_select_disassemble),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_SELECT_SELL,
                      ::vesk::contents::equipment::ui::select_sell::equipment_select_sell),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_DISASSEMBLE,
                      ::vesk::contents::equipment::ui::disassemble::equipment_disassemble),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_RESET, ::vesk::contents::equipment::ui::reset::equipment_reset),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_REINFORCEMENT,
                      ::vesk::contents::equipment::ui::reinforcement::equipment_reinforcement),
      VESK_POPUP_KIND(E::POPUP_HERO_CARD, ::vesk::contents::equipment::ui::hero::hero_card::hero_card),
      VESK_POPUP_KIND(E::POPUP_HERO_MANAGE, ::vesk::contents::equipment::ui::hero::hero_manage::hero_manage),
      VESK_POPUP_KIND(E::POPUP_HERO_MANAGE_PVP, ::vesk::contents::equipment::ui::hero::hero_manage::hero_manage_pvp),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_ALBUM, ::vesk::contents::equipment::ui::album::equipment_album),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_ALBUM_DEBUG,
                      ::vesk::contents::equipment::ui::album_debug::equipment_album_debug),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_ALBUM, ::vesk::contents::equipment::ui::brief::equipment_brief_album),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW,
                      ::vesk::contents::equipment::ui::brief::equipment_brief_album_with_arrow),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_CHOICE, ::vesk::contents::equipment::ui::equipment_choice::equipment_choice),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_CARD_CHOICE,
                      ::vesk::contents::equipment::ui::equipment_card_choice::equipment_card_choice),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_RING_SNIPER_CHOICE,
                      ::vesk::contents::equipment::ui::equipment_ring_sniper_choice::equipment_ring_sniper_choice),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM,
                      ::vesk::contents::equipment::ui::pick_multi_confirm::equipment_pick_multi_confirm),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_PICK_MULTI_RESULT,
                      ::vesk::contents::equipment::ui::pick_multi_result::equipment_pick_multi_result),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_SET_EFFECT, ::vesk::contents::equipment::ui::set_effect::equipment_set_effect),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF, ::vesk::contents::equipment::ui::brief::equipment_brief),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_NOT_HAVE,
                      ::vesk::contents::equipment::ui::brief::equipment_brief_not_have),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_WITH_ARROW,
                      ::vesk::contents::equipment::ui::brief::equipment_brief_with_arrow),
      VESK_POPUP_KIND(E::POPUP_EQUIPMENT_BRIEF_USING_VEC,
                      ::vesk::contents::equipment::ui::brief::equipment_brief_using_vec),
  });
}

}  // namespace
