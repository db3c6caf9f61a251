#pragma once
// The lobby menus' registry: each menu's own source registers one descriptor (its kind,
// its face, its maker, where the lobby and the pause popup place it) from a namespace-scope
// constant (VESK_LOBBY_MENU), so that adding a menu edits no shared list. The factory, the
// lobby's UI scene and the pause popup's grid read it. The world's installer reports at
// start-up, by name, every kind of menu_enum (common_lib/menu/menu_enum.h), and every kind the
// program declared beside it, that no source registered. The descriptors are wiring: they stay
// for the process.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/menu/menu_enum.h"
#include "logic/services/start_up.h"

namespace vesk::platform {
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::stages::world::game_ui::menu {

class menu_abstract;

// The faces a maker may take, looked up by name in the holder's atlas.
class menu_faces {
 public:
  menu_faces(unsigned in_kind, std::shared_ptr<platform::texture_atlas> in_atlas);
  // The kind's own face; none without an atlas, a face name or that picture.
  std::shared_ptr<platform::texture> own() const { return of(kind_); }
  // Another registered kind's face (the platform menu shows two sub-menus).
  std::shared_ptr<platform::texture> of(unsigned in_kind) const;

 private:
  unsigned kind_;
  std::shared_ptr<platform::texture_atlas> atlas_;
};

// Where the lobby puts a menu: its top left corner and its scale.
struct menu_spot {
  double x = 0;
  double y = 0;
  double scale = 1;
};

// What decides the lobby's layout, read once when the lobby is built.
struct lobby_state {
  double width = 0;
  bool dragon_cleared = false;
  // The dragon hunt and the trial are both cleared.
  bool dragon_and_trial_cleared = false;
};

// In which pause grids a menu stands.
enum class pause_grid { any, outside_bolteron, in_bolteron };

struct menu_descriptor {
  unsigned kind = 0;
  // The face picture; "" for a menu that takes its own.
  std::string face;
  std::shared_ptr<menu_abstract> (*make)(const menu_faces&) = nullptr;
  // The lobby makes its menus in the order of this key; -1: not in the lobby.
  int lobby_order = -1;
  // The menu's spot in the lobby, or none when this lobby has no such menu.
  std::optional<menu_spot> (*lobby_spot)(const lobby_state&) = nullptr;
  // The cell of the pause popup's grid (0-7 the big row of four, 8 on the small row);
  // -1: not in the pause popup.
  int pause_place = -1;
  pause_grid pause = pause_grid::any;
};

class menu_registry {
 public:
  // Registers (or replaces) the kind's descriptor. True, so that a namespace-scope
  // constant can hold the call.
  static bool add(menu_descriptor in_descriptor);
  // Takes the kind's descriptor out and answers it (none when there was none); a test that
  // shows a missing kind puts it back with add.
  static std::optional<menu_descriptor> remove(unsigned in_kind);
  // The kind's descriptor; none for a kind nothing registered.
  static const menu_descriptor* find(unsigned in_kind);
  // Every descriptor, by kind.
  static std::vector<const menu_descriptor*> all();
  // The lobby's menus, in the order of making.
  static std::vector<const menu_descriptor*> lobby();
  // The pause popup's menus of that grid, by cell.
  static std::vector<const menu_descriptor*> pause(bool in_bolteron);
  // The names of the kinds that nothing registered, of menu_enum's list and then of the kinds
  // the program declared (VESK_DECLARE_MENU_KIND).
  static std::vector<std::string> missing();
  // Logs one warning per kind that nothing registered; true when none is missing.
  static bool report_missing();
};

// The lobby's slots, shared by the menus that stand in them.
namespace lobby_slot {
constexpr double OFF_SCREEN_X = -500;
constexpr double BOTTOM_Y = 615;
constexpr double BOTTOM_LEFT_X = 12;
constexpr double BOTTOM_SLOT = 114;
constexpr double LEFT_X = 13;
constexpr double LEFT_Y = 141;
constexpr double SIDE_SLOT = 102;
constexpr double RIGHT_Y = 146;
constexpr double RIGHT_MARGIN = 94;
// The y of the UI scene's icon row; the row sets the x of its counters.
constexpr double ICON_ROW_Y = 135;

// The n-th button of the bottom left row.
inline menu_spot bottom_left(int in_n) { return {BOTTOM_LEFT_X + BOTTOM_SLOT * in_n, BOTTOM_Y}; }
// The n-th button of the left column.
inline menu_spot left(int in_n) { return {LEFT_X, LEFT_Y + SIDE_SLOT * in_n}; }
// The n-th button of the right column.
inline menu_spot right(const lobby_state& in_state, int in_n) {
  return {in_state.width - RIGHT_MARGIN, RIGHT_Y + SIDE_SLOT * in_n};
}
// Off screen on the icon row, until the row places it.
inline menu_spot icon_row() { return {OFF_SCREEN_X, ICON_ROW_Y}; }
}  // namespace lobby_slot

}  // namespace vesk::stages::world::game_ui::menu

// Registers the descriptor of lobby menu kind NAME, the bare name of its menu_enum line (X-list
// VESK_MENU_KINDS) or of a program's VESK_DECLARE_MENU_KIND (TYPE_NAME is the kind): the rest
// of a menu_descriptor's designated initializers, from .face on in the struct's order. Write it
// at namespace scope in the menu's own source; it joins the start-up list as the wiring step
// "lobby_menu:TYPE_NAME", which runs as it joins.
#define VESK_LOBBY_MENU(NAME, ...)                                                                    \
  namespace {                                                                                         \
  [[maybe_unused]] const bool vesk_lobby_menu_##NAME = ::vesk::logic::services::start_up_list::join(  \
      ::vesk::logic::services::start_up_phase::wiring, "lobby_menu:TYPE_" #NAME, [] {                 \
        (void)::vesk::stages::world::game_ui::menu::menu_registry::add(                               \
            ::vesk::stages::world::game_ui::menu::menu_descriptor{                                    \
                .kind = ::vesk::common_lib::menu::menu_ids::TYPE_##NAME __VA_OPT__(, ) __VA_ARGS__}); \
      });                                                                                             \
  }
