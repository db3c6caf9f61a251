#pragma once
// One row of the bench's picker lists, 150 x 80 on a white ground: the unit's name on the
// left and a "선택" button that sends "event_character_select" {type, index} on the hub.
// The two kinds keep a pet or a monster record.
#include <memory>
#include <string>

#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::stages::test::controller {

class select_item_abstract : public ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 150;
  static constexpr double HEIGHT = 80;
  static constexpr const char* EVENT_CHARACTER_SELECT = "event_character_select";

  using list_item::list_item;
  ~select_item_abstract() override;

  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  // Puts the record's name in; false without a record or during a strong fling.
  bool refresh() override;
  // Empties the name; false before the layer exists.
  bool reset() override;
  // The select button's tap: nothing without a record or while the list refuses taps.
  bool select();
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<ui::util::gpu::text_button>& btn_select() const { return btn_select_; }

 protected:
  void init() override;
  virtual bool has_record() const = 0;
  virtual std::string record_name() const = 0;
  virtual int record_index() const = 0;
  // The select type of the kind (1 pet, 2 monster).
  virtual int select_type() const = 0;

 private:
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<ui::util::gpu::text_button> btn_select_;
  platform::owner_token alive_;
};

}  // namespace vesk::stages::test::controller
