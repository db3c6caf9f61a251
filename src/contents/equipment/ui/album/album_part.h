#pragma once
// Base of the two album tab pages: help texts above a scrolling list held in a list
// holder; while shown the page follows "refresh_item" on the equipment manager (the
// payload an album index). init_etc builds the list once; rebuild refills it keeping the
// scroll position. Owned by the album popup.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class list;
class list_owner_interface;
}  // namespace vesk::ui::gpu::list

namespace vesk::contents::equipment::ui::album {

class album_part : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double WIDTH = 1140;
  static constexpr double HEIGHT = 520;
  void init_etc() override;
  bool set_info(const std::any&) override { return false; }
  // "refresh_item" with an album index; false when nothing redrew.
  virtual bool on_refresh_item(int32_t in_album_index) = 0;
  std::shared_ptr<::vesk::ui::gpu::list::list> list() const;
  // How many times the page was refreshed (rebuilt).
  int refresh_count() const { return refresh_count_; }
  void dispose() override;

 protected:
  album_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_list_y)
      : part_abstract(in_type, std::move(in_atlas)), list_y_(in_list_y) {}
  virtual std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      ::vesk::ui::gpu::list::list_owner_interface* in_owner,
      std::shared_ptr<platform::display_object_container> in_viewport) = 0;
  bool rebuild();
  bool add_event() override;
  bool remove_event() override;

  int refresh_count_ = 0;

 private:
  double list_y_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle item_listener_;
};

}  // namespace vesk::contents::equipment::ui::album
