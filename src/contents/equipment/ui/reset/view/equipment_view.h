#pragma once
// The right pane of the option reset popup: the chosen item as an owned-item card (no
// chained reveal, no comparison) and, in a column beside it, what the reset re-rolls, the
// blood tear balance, the reset button with its price and a close button ("event_hide").
// After the blacksmith's "reset_option_complete" it shows the new values, hides the part
// that changed and reveals it a second later. Owned by the popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::ui::common::blood_tear {
class blood_tear_count;
}
namespace vesk::contents::equipment::ui::contents {
class equipment_content_have;
}

namespace vesk::contents::equipment::ui::reset::view {

namespace obj {
class btn_reset;
}

class equipment_view : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr double WIDTH = 620;
  static constexpr double HEIGHT = 620;
  static constexpr double REVEAL_DELAY_MS = 1000;
  static constexpr double DIM_ALPHA = 0.3;

  static std::shared_ptr<equipment_view> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  ~equipment_view() override;

  bool set_info(int32_t in_reset_type, int32_t in_inventory_index);
  // Shows the owned item with the re-rolled part standing out; below 0 only the
  // selection changes.
  bool set_stat(int32_t in_inventory_index);
  // What a press of the reset button does.
  void on_reset();
  void on_close();
  // What "reset_option_complete" does.
  void on_reset_complete();

  int32_t reset_type() const { return reset_type_; }
  int32_t inventory_index() const { return inventory_index_; }
  const std::shared_ptr<contents::equipment_content_have>& content() const { return content_; }
  const std::shared_ptr<obj::btn_reset>& btn_reset() const { return btn_reset_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count>& blood_tear() const { return blood_tear_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  void dispose() override;

 protected:
  equipment_view();

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  int32_t reset_type_ = -1;
  int32_t inventory_index_ = -1;
  bool did_add_event_ = false;
  std::unique_ptr<vesk::logic::util::timeout_obj> timeout_obj_;
  std::shared_ptr<contents::equipment_content_have> content_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count> blood_tear_;
  std::shared_ptr<obj::btn_reset> btn_reset_;
  std::shared_ptr<platform::button> btn_close_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::contents::equipment::ui::reset::view
