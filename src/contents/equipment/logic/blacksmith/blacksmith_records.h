#pragma once
// The forge's small records (a price line, the price of a reinforcement step, the yield of
// a disassembly and the gold of a sale) and the result codes of the reinforcement check.
// The records are the blacksmith service's own, so the screens and the forge share them.
#include <cstdint>

#include "logic/services/blacksmith_service.h"

namespace vesk::contents::equipment::logic::blacksmith {

using type_count_data = ::vesk::logic::services::blacksmith_service::type_count_data;
using reinforcement_data = ::vesk::logic::services::blacksmith_service::reinforcement_data;
using reinforcement_ring_pet_data = ::vesk::logic::services::blacksmith_service::reinforcement_ring_pet_data;
using disassemble_result_data = ::vesk::logic::services::blacksmith_service::disassemble_result_data;
using sell_result_data = ::vesk::logic::services::blacksmith_service::sell_result_data;

struct reinforcement_enum {
  static constexpr int32_t RESULT_OK = 0;
  // Nothing to price answers the same code as an ingredient shortage.
  static constexpr int32_t RESULT_FAIL_UNKNOWN = 1;
  static constexpr int32_t RESULT_FAIL_INGREDIENT_SHORTAGE = 1;
  static constexpr int32_t RESULT_FAIL_COST_SHORTAGE = 2;
  static constexpr int32_t RESULT_FAIL_RING_PET_MATERIAL_SHORTAGE = 3;
  // Reinforcement is paid in rebirth points.
  static constexpr int32_t COST_TYPE = 3;
  static constexpr int32_t MAX_LV = 30;
};

}  // namespace vesk::contents::equipment::logic::blacksmith
