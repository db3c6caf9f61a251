#pragma once
// Makes a lobby menu by its kind id with the maker its source registered
// (menu_registry.h), its face (and the platform menu's two sub-menu faces) looked up by
// name in the holder's atlas: the lobby's "outgame" atlas and the pause popup's atlas
// carry the same names. Holds nothing.
#include <memory>
#include <string>

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::stages::world::game_ui::menu {

class menu_abstract;

class menu_factory {
 public:
  // The face picture of a kind; "" for the period goods (it takes its own) and for ids
  // that nothing registered.
  static std::string texture_name(unsigned in_type);
  // The new menu, or none for an id that nothing registered. A kind whose face the atlas lacks
  // has no button.
  static std::shared_ptr<menu_abstract> make(unsigned in_type,
                                             const std::shared_ptr<platform::texture_atlas>& in_atlas);
};

}  // namespace vesk::stages::world::game_ui::menu
