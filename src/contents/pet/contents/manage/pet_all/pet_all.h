#pragma once
// The all pets tab of the pet management panel (tab 1): the owned tab's page over the
// whole pet table, with the all list's sort kinds and no guide note.
#include <memory>

#include "contents/pet/contents/manage/pet_have/pet_have.h"

namespace vesk::contents::pet::contents::manage::pet_all {

class pet_all {
 public:
  static std::shared_ptr<pet_have::pet_have> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    return pet_have::pet_have::create(pet_have::pet_have::TYPE_ALL, in_atlas);
  }
};

}  // namespace vesk::contents::pet::contents::manage::pet_all
