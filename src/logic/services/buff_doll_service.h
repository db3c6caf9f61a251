#pragma once
// Buff dolls granted by adverts. Provided by the buff doll feature.
// The base answers as if the provider had nothing to do.
// TODO: the buff doll feature installs its real service in the registry once it is built.
#include <cstdint>

namespace vesk::logic::services {

class buff_doll_service {
 public:
  virtual ~buff_doll_service() = default;

  // A new doll of a type (0 gold, 1 knight); false when none can be made.
  virtual bool add_item(int32_t in_type) {
    (void)in_type;
    return false;
  }
};

}  // namespace vesk::logic::services
