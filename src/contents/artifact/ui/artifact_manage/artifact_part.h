#pragma once
// What the three parts of the artifact manage panel share: a list holder at a fixed
// place, a sort control whose kind and direction every refill uses, and a refill on the
// control's "refresh", and a listener of its own while its events are on. Each part gives
// its rows and their order (artifact_part_of) and may give its own sort control. Owned by
// the panel.
#include <any>
#include <memory>

#include "contents/artifact/ui/artifact_manage/artifact_list.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_abstract;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::artifact::ui::artifact_manage {

class artifact_part : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 520;
  static constexpr double LIST_Y = 56;
  static constexpr double LIST_HEIGHT = 440;

  void init_etc() override;
  // Refills the list with the sort control's current kind and direction; true.
  bool set_info(const std::any& in_data) override;
  ::vesk::ui::gpu::list::list* get_list() const;
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_abstract>& align_btn() const { return align_btn_; }
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  artifact_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  // A part of kind T, constructed.
  template <class T>
  static std::shared_ptr<T> make(std::shared_ptr<platform::texture_atlas> in_atlas) {
    auto out = platform::make_node<T>(std::move(in_atlas));
    out->construct();
    return out;
  }
  virtual std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) = 0;
  virtual std::shared_ptr<::vesk::ui::common::align_btn::align_btn_abstract> make_align_btn();
  // The list's vertical position inside the part.
  virtual double list_y() const { return LIST_Y; }
  void refill(const std::any& in_align_data);
  // The part's own listener, kept from add_event to remove_event; none by default.
  virtual platform::listener_handle listen_while_on() { return {}; }

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_abstract> align_btn_;

 private:
  platform::listener_handle align_listener_;
  platform::listener_handle own_listener_;
};

// A part whose list shows rows of Item, one per artifact index in the order its source
// gives for the sort control's kind and direction.
template <class Item>
class artifact_part_of : public artifact_part {
 public:
  using list = artifact_list<Item>;
  list* rows() const { return static_cast<list*>(get_list()); }

 protected:
  artifact_part_of(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, typename list::source in_source)
      : artifact_part(in_type, std::move(in_atlas)), source_(std::move(in_source)) {}
  std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      ::vesk::ui::common::list_obj* in_holder,
      std::shared_ptr<platform::display_object_container> in_viewport) override {
    return std::make_shared<list>(in_holder, std::move(in_viewport), source_);
  }

 private:
  typename list::source source_;
};

}  // namespace vesk::contents::artifact::ui::artifact_manage
