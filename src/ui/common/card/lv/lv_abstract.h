#pragma once
// A card's level badge: a background with a title above it and a number on it, in the
// badge's colour. The kinds fix the title and colour: level (white), reinforcement level
// (cyan), transcendence level (magenta). Built once by a card and refilled.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::common::card::lv {

class lv_abstract : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 80;
  static constexpr double HEIGHT = 50;

  static std::shared_ptr<lv_abstract> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                             const std::string& in_bg_name, uint32_t in_color,
                                             const std::string& in_title_key);
  // A negative value is ignored.
  virtual void set_value(int32_t in_value);
  int32_t value() const { return value_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  void dispose() override;

 protected:
  lv_abstract() = default;
  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                 const std::string& in_bg_name, uint32_t in_color, const std::string& in_title_key) {
    auto badge = platform::make_node<T>();
    badge->build(in_atlas, in_bg_name, in_color, in_title_key);
    return badge;
  }
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_bg_name, uint32_t in_color,
             const std::string& in_title_key);

 private:
  int32_t value_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_value_;
};

class lv_normal : public lv_abstract {
 public:
  static std::shared_ptr<lv_normal> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_bg_name);
};

class lv_reinforcement : public lv_abstract {
 public:
  static std::shared_ptr<lv_reinforcement> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                  const std::string& in_bg_name);
};

class lv_transcedence : public lv_abstract {
 public:
  static std::shared_ptr<lv_transcedence> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 const std::string& in_bg_name);
};

}  // namespace vesk::ui::common::card::lv
