#pragma once
// Makes the skeletal effect item of an effect id. Stateless.
#include <cstdint>
#include <memory>

namespace vesk::obj::effect::logic::info::db {
class effect_base_info_db;
}

namespace vesk::obj::effect::ui::skeleton_effect {

class skeleton_effect;

class skeleton_effect_factory {
 public:
  std::shared_ptr<skeleton_effect> make(int32_t in_type,
                                        const logic::info::db::effect_base_info_db& in_base_info) const;
};

}  // namespace vesk::obj::effect::ui::skeleton_effect
