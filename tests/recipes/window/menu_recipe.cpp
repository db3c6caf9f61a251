#include "recipes/window/menu_recipe.h"

#include "recipes/recipe_ids.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::test::recipes {

namespace menu = stages::world::game_ui::menu;

// Its menu kind: the face, the maker, the lobby's order and spot. The right column holds
// slots 0 to 2, so the next free one is 3 (the left column is full: its slot 4 would meet the
// bottom row).
VESK_LOBBY_MENU(
    RECIPE, .face = "menu/btn_recipe",
    .make = [](const menu::menu_faces& f) -> std::shared_ptr<menu::menu_abstract> {
      return menu_recipe::create(f.own());
    },
    .lobby_order = 230,
    .lobby_spot = [](const menu::lobby_state& s) -> std::optional<menu::menu_spot> {
      return menu::lobby_slot::right(s, 3);
    })

std::shared_ptr<menu_recipe> menu_recipe::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_recipe>(in_texture);
}

menu_recipe::menu_recipe() : menu_abstract(common_lib::menu::menu_ids::TYPE_RECIPE) {}

void menu_recipe::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_stand_in_caption("STAND_IN_TITLE");
}

void menu_recipe::onClick() {
  play_click();
  open_popup(common_lib::popup::popup_ids::POPUP_RECIPE_WINDOW);
}

}  // namespace vesk::test::recipes
