#pragma once
// The compose popup's three source rows (112 px apart): the types other than the
// target, in ascending order.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::contents::ingredient::ui::ingredient_compose {

class source_item;

class source_group : public platform::display_object_container {
 public:
  static constexpr double STEP = 112;
  static std::shared_ptr<source_group> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  ~source_group() override;

  // False for a negative target.
  bool set_info(int32_t in_target);
  const std::shared_ptr<source_item>& get_row(int in_i) const { return rows_.at(static_cast<std::size_t>(in_i)); }
  void dispose() override;

 protected:
  source_group() = default;
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 private:
  std::array<std::shared_ptr<source_item>, 3> rows_;
};

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
