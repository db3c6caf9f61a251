#pragma once
// One cell of the styling room's grid: a costume's name, a preview heroine wearing only
// that costume, and an Equip or Unequip button for a costume the player owns (an empty
// entry shows the text EMPTY and nothing else). Made by the styling room list; its
// layer is recycled as the grid scrolls.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::obj::hero::ui {
class hero;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::styling::logic::data {
class styling_data;
}

namespace vesk::contents::styling::ui::styling_room {

// The entry of a cell without a costume.
struct empty_entry {};

class item : public ::vesk::ui::gpu::list::sized_list_item<250, 228> {
 public:
  using sized_list_item::sized_list_item;
  ~item() override;

  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset() override;
  bool clear() override;

  // What the buttons do (ignored without a costume or while the list is dragged).
  void on_equip();
  void on_unequip();

  const std::shared_ptr<logic::data::styling_data>& data() const { return data_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_equip() const { return btn_equip_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_unequip() const { return btn_unequip_; }
  const std::shared_ptr<obj::hero::ui::hero>& hero() const { return hero_; }

 protected:
  void init() override;

 private:
  // Dresses the preview in the costume once its model has loaded and a refresh waits.
  bool refresh_model();
  void change(bool in_is_equip);

  platform::owner_token alive_;
  std::shared_ptr<logic::data::styling_data> data_;
  bool need_refresh_model_ = false;
  bool did_load_model_ = false;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_layer_;
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::image> img_circle_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<obj::hero::ui::hero> hero_;
  platform::listener_handle model_listener_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_unequip_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_equip_;
};

}  // namespace vesk::contents::styling::ui::styling_room
