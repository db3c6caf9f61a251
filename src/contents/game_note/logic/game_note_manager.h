#pragma once
// The battle notes the battle informs of noteworthy happenings. The hooks take their
// arguments and keep nothing yet: each answers false and changes nothing. Process-wide,
// stateless.
#include <string>

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::skill_record {
class skill_data;
}

namespace vesk::contents::game_note::logic {

class game_note_manager {
 public:
  static game_note_manager& getInstance();

  bool show_note(const std::string& in_text, const std::string& in_color) const;
  bool my_unit_dead(int in_unit_type, int in_unit_index) const;
  bool enemy_unit_dead(int in_unit_type, int in_unit_index) const;
  bool skill_use(const obj::unit::unit* in_unit,
                 const ::vesk::obj::unit::skill_record::skill_data* in_skill_data) const;
  bool gold_take(double in_amount) const;
  bool revival(const obj::unit::unit* in_unit) const;

 private:
  game_note_manager() = default;
};

}  // namespace vesk::contents::game_note::logic
