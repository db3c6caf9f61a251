#pragma once
// The lobby menu of the lobby-menu recipe: a side button whose tap opens the recipe's window
// (recipe_window.h). Its kind is this program's TYPE_RECIPE.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::test::recipes {

class menu_recipe : public stages::world::game_ui::menu::menu_abstract {
 public:
  static std::shared_ptr<menu_recipe> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_recipe();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::test::recipes
