#pragma once
// The battle notes: what the battle tells the note feature as it happens (a unit of
// either side dies, a unit casts its own skill, gold is picked up, a unit revives).
// Provided by the game note feature; the null stand-in, like the notes today, keeps
// nothing. Every hook answers whether it kept the happening; no caller needs the answer.
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::skill_record {
class skill_data;
}

namespace vesk::logic::services {

class game_note_service {
 public:
  virtual ~game_note_service() = default;

  virtual bool show_note(const std::string& in_text, const std::string& in_color) = 0;
  // A unit of the player side died (before the lost-battle and revival checks).
  virtual bool my_unit_dead(int in_unit_type, int in_unit_index) = 0;
  // A unit of the enemy side died (before the cleared-stage check).
  virtual bool enemy_unit_dead(int in_unit_type, int in_unit_index) = 0;
  // A unit casts a skill of its own accord, once its targets are found.
  virtual bool skill_use(const obj::unit::unit* in_unit,
                         const ::vesk::obj::unit::skill_record::skill_data* in_skill_data) = 0;
  // Gold picked up in battle, once it is in the wallet.
  virtual bool gold_take(double in_amount) = 0;
  // A unit revived with the revival notice.
  virtual bool revival(const obj::unit::unit* in_unit) = 0;
};

class null_game_note_service : public game_note_service {
 public:
  bool show_note(const std::string&, const std::string&) override { return false; }
  bool my_unit_dead(int, int) override { return false; }
  bool enemy_unit_dead(int, int) override { return false; }
  bool skill_use(const obj::unit::unit*, const ::vesk::obj::unit::skill_record::skill_data*) override { return false; }
  bool gold_take(double) override { return false; }
  bool revival(const obj::unit::unit*) override { return false; }
};

VESK_SERVICE_SLOT(game_note_service, game_notes, "contents/game_note/game_note_installer.h")

}  // namespace vesk::logic::services
