/*
 * Connects the battle's note calls to the notes manager. Callers reach the notes through the
 * service interface in the registry, and the adapter here passes each call on with its arguments
 * and result unchanged.
 */
#include "contents/game_note/game_note_installer.h"

#include <memory>

#include "contents/game_note/logic/game_note_manager.h"
#include "logic/services/game_note_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::game_note {

namespace {

// Holds no state of its own, so replacing one instance with another loses nothing.
struct notes : ::vesk::logic::services::game_note_service {
  // A const reference is enough because the manager's hooks are const.
  static const logic::game_note_manager& manager() { return logic::game_note_manager::getInstance(); }
  bool show_note(const std::string& in_text, const std::string& in_color) override {
    return manager().show_note(in_text, in_color);
  }
  bool my_unit_dead(int in_type, int in_index) override { return manager().my_unit_dead(in_type, in_index); }
  bool enemy_unit_dead(int in_type, int in_index) override { return manager().enemy_unit_dead(in_type, in_index); }
  bool skill_use(const obj::unit::unit* in_unit, const ::vesk::obj::unit::skill_record::skill_data* in_data) override {
    return manager().skill_use(in_unit, in_data);
  }
  bool gold_take(double in_amount) override { return manager().gold_take(in_amount); }
  bool revival(const obj::unit::unit* in_unit) override { return manager().revival(in_unit); }
};

}  // namespace

void game_note_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::game_note_service>(std::make_shared<notes>());
}

// Registers the installer with the providers group of the start-up list, so no direct call to it
// is needed here.
VESK_START_UP(providers, game_note, &game_note_installer::install_providers)

}  // namespace vesk::contents::game_note
