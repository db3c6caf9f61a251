#pragma once
// What the arena's three list tabs share: the list holder with its scroll decorator, the
// first page on the first show, the next page when the player scrolls near the end of
// what is held, and the pages and names that arrive through the ranking hub while the tab
// is shown. Each tab gives its requests and its data list.
#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

class paged_list;

class paged_part : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 422;
  // The next page is asked for once the top row holder shows an entry this close to the
  // end of those held.
  static constexpr int PAGE_AHEAD = 10;

  void init_etc() override;
  bool refresh() override;
  // The paging test for the entry now in the top row holder.
  bool on_top_index(int in_top_index);
  bool init_list();
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }
  std::shared_ptr<paged_list> list() const;
  // The line over the list that says it holds no entries (hidden once one has come).
  const std::shared_ptr<platform::text_field>& txt_empty() const { return txt_empty_; }
  void dispose() override;

 protected:
  paged_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_list_height)
      : part_abstract(in_type, std::move(in_atlas)), list_height_(in_list_height) {}
  bool add_event() override;
  bool remove_event() override;
  virtual void first_page() = 0;
  virtual void next_page() = 0;
  virtual bool take_page(const std::vector<std::string>* in_fields) = 0;
  virtual bool take_names(const std::vector<std::string>* in_fields) = 0;
  virtual void take_my_record(const std::vector<std::string>*) {}
  virtual std::vector<std::any> entries() const = 0;
  virtual std::size_t size() const = 0;
  virtual std::shared_ptr<paged_list> make_list(std::shared_ptr<platform::display_object_container> in_viewport) = 0;

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<platform::text_field> txt_empty_;

 private:
  void refresh_empty();
  void on_page(const platform::common_event& in_event);
  void on_names(const platform::common_event& in_event);
  void on_my_record(const platform::common_event& in_event);
  double list_height_;
  platform::listener_handle page_listener_;
  platform::listener_handle name_listener_;
  platform::listener_handle record_listener_;
  platform::listener_handle scroll_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
