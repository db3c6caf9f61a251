#pragma once
// Lookups in the buff table and the two classification questions the buff service,
// the unit and the skill objects ask of a buff kind. Process-wide, stateless.
#include <cstdint>
#include <memory>

namespace vesk::obj::buff::logic {

namespace data {
class buff_data;
}

class buff_manager {
 public:
  static buff_manager& getInstance();

  // The row of a buff id; none for a negative id, an unloaded table or no row.
  std::shared_ptr<data::buff_data> get_data(int32_t in_buff_type) const;
  // The damage-over-time kinds: poison, shock, bleeding and the pumpkin curse.
  static bool is_dps_attack(int32_t in_buff_type);
  // Debuffs whose chance bosses reduce: every debuff but poison, bleeding and the curse.
  static bool is_enable_prob_reduce_debuff(int32_t in_buff_kind, int32_t in_buff_type);

 private:
  buff_manager() = default;
};

}  // namespace vesk::obj::buff::logic
