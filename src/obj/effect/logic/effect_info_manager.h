#pragma once
// The effect catalogue: base infos (one per asset) by base type and infos (one per
// effect id) by id, filled with the built-in definitions when first used (sprite,
// then particle, then skeletal). Process-wide; a process reset empties it until its
// next use.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vesk::obj::effect::logic {

namespace info {
class effect_base_info;
class effect_info;
namespace db {
class effect_base_info_db;
class util_effect_db;
}  // namespace db
namespace particle {
class effect_base_info_particle;
class util_effect_particle;
}  // namespace particle
namespace sprite {
class util_effect_sprite;
}
}  // namespace info

class effect_info_manager {
 public:
  static effect_info_manager& getInstance();
  ~effect_info_manager();

  // False for a missing record or a negative key; a second record replaces the first.
  bool add_base_item(int32_t in_base_type, std::shared_ptr<info::effect_base_info> in_info);
  bool add_item(int32_t in_type, std::shared_ptr<info::effect_info> in_info);
  std::shared_ptr<info::effect_base_info> get_base_item(int32_t in_base_type) const;
  std::shared_ptr<info::effect_info> get_item(int32_t in_type) const;
  // New lists of every skeletal / particle base info (for the battle's asset loading).
  std::vector<std::shared_ptr<info::db::effect_base_info_db>> get_db_base_info_vec() const;
  std::vector<std::shared_ptr<info::particle::effect_base_info_particle>> get_particle_base_info_vec() const;

 private:
  effect_info_manager();
  void fill();

  bool filled_ = false;
  std::map<int32_t, std::shared_ptr<info::effect_base_info>> base_items_;
  std::map<int32_t, std::shared_ptr<info::effect_info>> items_;
  std::unique_ptr<info::sprite::util_effect_sprite> util_sprite_;
  std::unique_ptr<info::particle::util_effect_particle> util_particle_;
  std::unique_ptr<info::db::util_effect_db> util_db_;
};

}  // namespace vesk::obj::effect::logic
