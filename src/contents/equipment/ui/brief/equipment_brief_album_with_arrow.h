#pragma once
// The album page popup (kind 123): the kinds of one album page one at a time, with
// arrows that wrap through the page. A kind the album holds shows as its album item
// with the reinforcement button; a kind it lacks as the record's card. Shown with
// {album_index: the page, equipment_index: the kind to show first, -1 the page's first};
// an unknown page closes it at once.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/brief/equipment_brief_album.h"

namespace vesk::ui::common {
class page_arrow;
}
namespace vesk::contents::equipment::ui::contents {
class equipment_content_not_have;
}
namespace vesk::contents::equipment::logic::equipment_album_data {
class equipment_album_data;
}

namespace vesk::contents::equipment::ui::brief {

class equipment_brief_album_with_arrow : public equipment_brief_album {
 public:
  equipment_brief_album_with_arrow(int in_type, bool in_is_auto_remove);
  void dispose() override;

  int32_t page_index() const { return page_index_; }
  int32_t equipment_index() const { return equipment_index_; }
  const std::shared_ptr<contents::equipment_content_not_have>& card_not_have() const { return card_not_have_; }
  const std::shared_ptr<::vesk::ui::common::page_arrow>& arrows() const { return page_arrow_; }
  // An arrow press reporting the new position on the page.
  void on_arrow(int in_position);

 protected:
  void init_contents() override;
  void take_arg(const std::any& in_arg) override;
  bool refresh_contents() override;
  void on_refresh_item(int32_t in_index) override;
  int32_t shown_equipment_index() const override { return equipment_index_; }

 private:
  int32_t page_index_ = -1;
  int32_t equipment_index_ = -1;
  std::shared_ptr<logic::equipment_album_data::equipment_album_data> page_;
  std::shared_ptr<contents::equipment_content_not_have> card_not_have_;
  std::shared_ptr<::vesk::ui::common::page_arrow> page_arrow_;
  platform::listener_handle arrow_listener_;
};

}  // namespace vesk::contents::equipment::ui::brief
