#pragma once
// The hp gauge: the fill shows hp / max hp of its texture from the left.
#include "obj/unit/ui/gauge/stat_gauge_abstract.h"

namespace vesk::obj::unit::ui::gauge {

class stat_gauge_normal : public stat_gauge_abstract {
 public:
  // No fill gauge when the normal fill texture is missing.
  static std::shared_ptr<stat_gauge_normal> create(std::shared_ptr<platform::texture> in_bg,
                                                   std::shared_ptr<platform::texture> in_normal,
                                                   std::shared_ptr<platform::texture> in_poison);
  // The ratio is clamped to 0..1; a max hp at or below 0 empties the gauge.
  bool set_info(double in_hp, double in_max_hp) override;

 protected:
  stat_gauge_normal() = default;
};

}  // namespace vesk::obj::unit::ui::gauge
