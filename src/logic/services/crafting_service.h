#pragma once
// The crafting resources other packages pay with (soul stones). Provided by the
// blacksmith and crafting package. The base answers as if the provider had nothing to do.
// TODO: the crafting package installs its real service in the registry once it is built.

namespace vesk::logic::services {

class crafting_service {
 public:
  virtual ~crafting_service() = default;

  // Takes soul stones of a type; false for a count below 1 or more than held (the base
  // holds none). Saves on success.
  virtual bool soul_stone_sub(int in_type, int in_count) {
    (void)in_type, (void)in_count;
    return false;
  }
};

}  // namespace vesk::logic::services
