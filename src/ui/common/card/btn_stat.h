#pragma once
// A card's round button with its caption under it (the stat button, and as the base of
// the ring pet overview button). A tap sends "click" on the widget; the holder plays the
// sound. Without its texture the widget holds nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::common::card {

class btn_stat : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double SIZE = 48;

  static std::shared_ptr<btn_stat> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_name);
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_label() const { return txt_label_; }
  void dispose() override;

 protected:
  btn_stat() = default;
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_name,
             const std::string& in_label, uint32_t in_color);

 private:
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_label_;
};

// The ring pet overview button: the same look, captioned with the ring pet's name in red.
class btn_ring_pet_overview : public btn_stat {
 public:
  static std::shared_ptr<btn_ring_pet_overview> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                       const std::string& in_name);

 protected:
  btn_ring_pet_overview() = default;
};

}  // namespace vesk::ui::common::card
