/*
 * Maps a decoration type to a freshly made piece and hands both to show_kind, which decides
 * whether the piece is used. The piece is made before the types are compared, so for the type
 * already shown the new one is dropped when the call ends.
 */
#include "stages/ingame_abstract/bg_deco/bg_deco_list.h"

#include "stages/ingame_abstract/bg_deco/bg_deco_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_devildom.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_devildom_planet_only.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_enum.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_normal.h"

namespace vesk::stages::ingame_abstract::bg_deco {

namespace enum_ = ingame_abstract::bg_deco::bg_deco_enum;

namespace {
std::shared_ptr<ingame_abstract::bg_deco::bg_deco_abstract> make_kind(int in_type) {
  switch (in_type) {
    case enum_::TYPE_NORMAL:
      return bg_deco_normal::create();
    case enum_::TYPE_DEVILDOM:
      return bg_deco_devildom::create();
    case enum_::TYPE_DEVILDOM_PLANET_ONLY:
      return bg_deco_devildom_planet_only::create();
    default:
      // Null is the request to remove: show_kind then clears the current piece and answers true.
      return nullptr;
  }
}
}  // namespace

bool bg_deco_list::refresh(int in_type) { return show_kind(in_type, make_kind(in_type)); }

}  // namespace vesk::stages::ingame_abstract::bg_deco
