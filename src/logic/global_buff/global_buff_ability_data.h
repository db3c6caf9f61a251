#pragma once
// One audience record of the ability store: whom it serves and the container into which
// the part's abilities for that audience are merged.
#include <memory>

#include "logic/ability/ability_container.h"
#include "logic/global_buff/global_buff_audience.h"

namespace vesk::logic::global_buff {

class global_buff_ability_data {
 public:
  explicit global_buff_ability_data(const global_buff_audience& in_audience)
      : audience_(in_audience), data_(std::make_unique<ability::ability_container>()) {}

  const global_buff_audience& audience() const { return audience_; }
  ability::ability_container& data() { return *data_; }
  const ability::ability_container& data() const { return *data_; }
  void clear() { data_->reset(); }

 private:
  global_buff_audience audience_;
  std::unique_ptr<ability::ability_container> data_;
};

}  // namespace vesk::logic::global_buff
