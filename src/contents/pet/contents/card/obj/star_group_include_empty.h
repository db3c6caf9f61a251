#pragma once
// Five star images in a row, a fixed interval apart: the first n filled, the rest empty.
// Used by the pet cards and the pet pick window. Without either star texture it holds
// no images.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::card::obj {

class star_group_include_empty : public platform::display_object_container {
 public:
  static constexpr int STAR_COUNT = 5;
  static constexpr double DEFAULT_INTERVAL = 45;

  static std::shared_ptr<star_group_include_empty> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                          const std::string& in_star, const std::string& in_star_empty,
                                                          double in_interval = DEFAULT_INTERVAL);
  // False and no change below one star; five or more fill the row.
  bool set_count(int in_star);
  int count() const { return count_; }
  const std::vector<std::shared_ptr<platform::image>>& stars() const { return stars_; }
  // Whether star n (from 0) shows the filled texture.
  bool is_filled(std::size_t in_index) const;
  void dispose() override;

 protected:
  star_group_include_empty() = default;

 private:
  std::shared_ptr<platform::texture> tex_star_;
  std::shared_ptr<platform::texture> tex_empty_;
  std::vector<std::shared_ptr<platform::image>> stars_;
  int count_ = 0;
};

}  // namespace vesk::contents::pet::contents::card::obj
