/*
 * Registers a card for one side dungeon and supplies what sets it apart from other cards. The
 * registration's maker goes through create(), and the three overrides give the base class the game
 * type to enter, the description's text key and the line of text to show.
 */
#include "recipes/dungeon/contents_recipe.h"

#include <string>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "logic/lang/lang_enum.h"
#include "recipes/recipe_ids.h"

namespace vesk::test::recipes::dungeon {

namespace list = contents::dungeon::ui::dungeon_select::dungeon_special::list;

// The dungeon's card, after the game's two.
VESK_SIDE_DUNGEON_CARD(
    ID_DUNGEON_RECIPE, .order = 30,
    .make = [](std::shared_ptr<platform::texture_atlas> in_atlas, list::item* in_owner,
               int32_t in_dungeon_index) -> std::shared_ptr<list::contents::contents_abstract> {
      return contents_recipe::create(std::move(in_atlas), in_owner, in_dungeon_index);
    })

std::shared_ptr<contents_recipe> contents_recipe::create(std::shared_ptr<platform::texture_atlas> in_atlas,
                                                         list::item* in_owner, int32_t in_dungeon_index) {
  // Building is a second step after make_node: by then the object is complete, so virtual calls
  // reach this class's overrides, which they would not from a base constructor.
  auto out = platform::make_node<contents_recipe>(std::move(in_atlas), in_owner, in_dungeon_index);
  out->construct();
  return out;
}

int contents_recipe::game_type() const { return GAME_TYPE_DUNGEON_RECIPE; }

uint32_t contents_recipe::desc_key() const { return logic::lang::lang_enum::DUNGEON_RESULT_DESC; }

// Read afresh on each call from the count that state_result raises.
std::string contents_recipe::best_text() const {
  return std::to_string(contents::dungeon::logic::dungeon_info_manager::getInstance().get_play_count(dungeon_index()));
}

}  // namespace vesk::test::recipes::dungeon
