#pragma once
// A page of the pick shop: a help line above a horizontally scrolling pick list. The list
// holder is made once by init_etc, the list built on the first show and rebuilt by
// refresh; the list's scrolling runs only while the page is shown. Owned by the pick shop.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::shop::ui::pick_shop::obj {

class pick_list;

class pick_page : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 1135;
  static constexpr double LIST_HEIGHT = 500;
  static constexpr double LIST_Y = 30;

  void init_etc() override { (void)init_list(); }
  // Rebuilds the list; false without a list holder.
  bool refresh() override;
  void dispose() override;

  const std::shared_ptr<::vesk::ui::common::list_obj>& list_obj() const { return list_obj_; }
  std::shared_ptr<pick_list> list() const;
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  int build_count() const { return build_count_; }

 protected:
  pick_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, std::string in_halign)
      : part_abstract(in_type, std::move(in_atlas)), halign_(std::move(in_halign)) {}
  // Writes the help line.
  void set_desc(const std::string& in_text);
  // Rebuilds the list on in_event of the sender in_sender answers (looked up at each show),
  // between show and hide.
  void rebuild_on(std::function<platform::event_dispatcher&()> in_sender, const char* in_event);
  // The list holder, once; a second call answers false.
  bool init_list();
  bool add_event() override;
  bool remove_event() override;
  virtual std::shared_ptr<pick_list> make_list(::vesk::ui::common::list_obj* in_owner,
                                               std::shared_ptr<platform::display_object_container> in_viewport) = 0;

 private:
  std::string halign_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  int build_count_ = 0;
  std::function<platform::event_dispatcher&()> rebuild_sender_;
  const char* rebuild_event_ = nullptr;
  platform::listener_handle rebuild_listener_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::obj
