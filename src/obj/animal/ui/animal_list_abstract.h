#pragma once
// The base of the animal lists: a unit list with the animal factory.
#include <memory>

#include "obj/unit/unit_list.h"

namespace vesk::obj::animal::ui {

class animal_factory;

class animal_list_abstract : public ::vesk::obj::unit::unit_list {
 public:
  ~animal_list_abstract() override;
  virtual bool refresh() { return false; }
  void clear() override;

 protected:
  animal_list_abstract(std::shared_ptr<platform::display_object_container> in_layer_sky,
                       std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team,
                       int in_default_id);
  void init() override;

  std::unique_ptr<animal_factory> factory_;
};

}  // namespace vesk::obj::animal::ui
