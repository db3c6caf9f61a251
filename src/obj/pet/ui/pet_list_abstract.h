#pragma once
// The base of the two pet lists: a unit list that owns a pet factory from its
// initialisation until it is cleared.
#include <memory>

#include "obj/unit/unit_list.h"

namespace vesk::obj::pet::ui {

class pet_factory;

class pet_list_abstract : public ::vesk::obj::unit::unit_list {
 public:
  ~pet_list_abstract() override;
  void clear() override;
  // Replaces the factory until the next clear (a screen or test that builds its own
  // kinds of pet).
  void set_factory(std::unique_ptr<pet_factory> in_factory);

 protected:
  pet_list_abstract(std::shared_ptr<platform::display_object_container> in_layer_sky,
                    std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team,
                    int in_default_id);

  void init() override;
  pet_factory* factory() const { return factory_.get(); }

 private:
  std::unique_ptr<pet_factory> factory_;
};

}  // namespace vesk::obj::pet::ui
