#pragma once
// Crafting materials as the battle drops need them. Provided by the blacksmith package.
// The base answers as if every material index had its record and nothing listened.
// TODO: material_manager installs its real service in the registry once it is built.

namespace vesk::logic::services {

class material_service {
 public:
  virtual ~material_service() = default;

  // True when the material has its table record.
  virtual bool has_data(int in_index) { return in_index >= 0; }
  // Tells the material slots that in_count more of the material are on their way.
  virtual void dispatch_slot_count_add(int in_index, int in_count) { (void)in_index, (void)in_count; }
};

}  // namespace vesk::logic::services
