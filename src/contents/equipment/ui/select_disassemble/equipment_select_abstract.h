#pragma once
// The shared window of the bulk disassembly (kind 36) and bulk sale (kind 37) popups:
// title and description, the type and grade selector, the result area and the close,
// action and select-all buttons. The action asks the selector for its items, asks for
// confirmation and hands the list to the blacksmith; the popup stays open to act again.
// Made on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class display_object;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::equipment::ui::select_disassemble {

namespace select {
class select_group;
}

class equipment_select_abstract : public vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 660;
  static constexpr double HEIGHT = 540;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  // What a tap on the action button does (ignored once closing).
  void on_action();
  void on_select_all();
  void on_close();

  const std::shared_ptr<select::select_group>& selector() const { return select_group_; }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_action() const { return btn_action_; }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_select_all() const { return btn_select_all_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  // The inventory indexes kept for the confirmation (empty when none waits).
  const std::vector<int32_t>& target_indexes() const { return target_indexes_; }

 protected:
  // The texts of one twin.
  struct texts_data {
    uint32_t title;
    uint32_t desc;
    uint32_t action;
    uint32_t fail;
    uint32_t confirm;
  };

  equipment_select_abstract(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  virtual texts_data twin_texts() const = 0;
  // Builds the twin's result area at the given place.
  virtual std::shared_ptr<platform::display_object> make_result(double in_width) = 0;
  // Runs the twin's blacksmith job on the list and shows its result.
  virtual void act(const std::vector<int32_t>& in_indexes) = 0;
  // The selector and what it ticks, as inventory indexes (none while nothing is
  // ticked); the equipment twins use the type and grade selector.
  virtual std::shared_ptr<platform::display_object> make_selector();
  virtual std::optional<std::vector<int32_t>> target_index_vec() const;
  virtual void select_all_targets();

 private:
  void on_confirm();

  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<select::select_group> select_group_;
  std::shared_ptr<platform::display_object> selector_;
  std::shared_ptr<platform::display_object> result_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_action_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_select_all_;
  std::vector<int32_t> target_indexes_;
};

}  // namespace vesk::contents::equipment::ui::select_disassemble
