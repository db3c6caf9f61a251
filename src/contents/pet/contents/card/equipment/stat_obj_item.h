#pragma once
// The base of the pet card's item slots: the slot frame, the silhouette shown while the
// slot is empty, the item picture (touchable), a symbol, the reinforcement text and an
// optional check mark. A touch on a shown item sends "click" with the slot, a touch on an
// empty slot "click_empty". Each slot
// kind fills itself in refresh. Owned by its equipment_group.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::card::equipment {

class stat_obj_item : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr const char* EVENT_CLICK_EMPTY = "click_empty";
  static constexpr double SIZE = 84;

  virtual bool select() { return true; }
  virtual bool unselect();
  // False in the base; each slot kind fills itself for the pet in that dungeon's loadout.
  virtual bool refresh(int32_t in_pet_index, int32_t in_dungeon_index);
  virtual void reset();
  int32_t inventory_index() const { return inventory_index_; }
  const std::shared_ptr<platform::image>& img_type() const { return img_type_; }
  const std::shared_ptr<platform::image>& img_item() const { return img_item_; }
  const std::shared_ptr<platform::text_field>& txt_reinforcement() const { return txt_reinforcement_; }
  void dispose() override;

 protected:
  stat_obj_item() = default;
  // Builds the parts in order; call once from the slot kind's maker.
  void build(const std::shared_ptr<platform::texture>& in_check);
  virtual void init_img_type() {}
  virtual void init_pic_symbol() {}
  void set_reinforcement(int32_t in_lv);
  void set_item_texture(const std::shared_ptr<platform::texture>& in_texture);

  int32_t inventory_index_ = -1;
  std::shared_ptr<platform::image> img_hit_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_type_;
  std::shared_ptr<platform::image> img_item_;
  std::shared_ptr<platform::image> img_symbol_;
  std::shared_ptr<platform::image> img_check_;
  std::shared_ptr<platform::text_field> txt_reinforcement_;

 private:
  std::shared_ptr<platform::texture> blank_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::pet::contents::card::equipment
