/*
 * Sets up the shared ranking board for rebirth stones: ranking_board supplies the behaviour, this
 * class only the settings. The own value is passed as a function, not a number, so the board can
 * read the current total whenever it calls it.
 */
#include "contents/ranking/ui/rebirth_stone/ranking_rebirth_stone.h"

#include <utility>

#include "logic/lang/lang_enum.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::ranking::ui::rebirth_stone {

namespace {
double rebirth_stone_own_value() { return ::vesk::logic::services::rebirth().rebirth_stone_total(); }
}  // namespace

std::shared_ptr<ranking_rebirth_stone> ranking_rebirth_stone::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<ranking_rebirth_stone>(in_atlas);
  // Runs only after make_node has returned, when the object is complete and already held by a
  // shared pointer.
  out->construct();
  return out;
}

ranking_rebirth_stone::ranking_rebirth_stone(std::shared_ptr<platform::texture_atlas> in_atlas)
    : ranking_board(TYPE, std::move(in_atlas),
                    {TYPE, ::vesk::logic::lang::lang_enum::RANKING_REBIRTH_STONE_HELP, "{0}",
                     static_cast<int>(PARTY_COUNT), 0, &rebirth_stone_own_value}) {}

}  // namespace vesk::contents::ranking::ui::rebirth_stone
