#pragma once
// A goods counter of the animal home: an icon and a count on a background that swallows
// touches. The kinds (soul stones, star-add items) say which icon and count. Owned by
// the screen that shows it.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::animal::animal_home::obj {

class goods_count : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 160;
  static constexpr double HEIGHT = 40;

  // Sets the icon (once it is available) and the count with thousands separators.
  bool refresh();
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  void dispose() override;

 protected:
  goods_count() = default;
  void build(const std::shared_ptr<platform::texture>& in_bg);
  virtual std::shared_ptr<platform::texture> icon() const = 0;
  virtual long long count() const = 0;
  std::shared_ptr<platform::image> img_bg_;

 private:
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_count_;
};

}  // namespace vesk::contents::animal::animal_home::obj
