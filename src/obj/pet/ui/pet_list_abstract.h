#pragma once
// The base of the two sides' pet lists: a unit list with the pet factory, made when
// the list initialises and dropped when it is cleared.
#include <memory>

#include "obj/unit/unit_list.h"

namespace vesk::obj::pet::ui {

class pet_factory;

class pet_list_abstract : public ::vesk::obj::unit::unit_list {
 public:
  ~pet_list_abstract() override;
  void clear() override;

 protected:
  pet_list_abstract(std::shared_ptr<platform::display_object_container> in_layer_sky,
                    std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team,
                    int in_default_id);
  void init() override;

  std::unique_ptr<pet_factory> factory_;
};

}  // namespace vesk::obj::pet::ui
