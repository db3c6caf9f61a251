#pragma once
// A paged tab of score rows over one of the arena's data lists: the tab is made with the
// requests for its first and next pages and with what a row shows of an entry; the rest
// is paged_part_of's. Owned by the arena tab.
#include <memory>
#include <utility>

#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_part_of.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/score_row.h"
#include "platform/display/display_object.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

template <class List>
class score_part : public paged_part_of<List> {
 public:
  using entry = typename List::entry_type;
  struct requests {
    void (*first)();
    // From the list held so far.
    void (*next)(const List&);
    typename score_row_of<entry>::texts_of texts;
  };
  static constexpr double LIST_HEIGHT = 489;

  static std::shared_ptr<score_part> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                            const requests& in_requests) {
    auto out = platform::make_node<score_part>(in_type, in_atlas, in_requests);
    out->construct();
    return out;
  }

 protected:
  score_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, const requests& in_requests)
      : paged_part_of<List>(in_type, std::move(in_atlas), LIST_HEIGHT), requests_(in_requests) {}
  void first_page() override { requests_.first(); }
  void next_page() override { requests_.next(this->data_list_); }
  std::shared_ptr<paged_list> make_list(std::shared_ptr<platform::display_object_container> in_viewport) override {
    return paged_list::of<score_row_of<entry>>(this->list_obj_.get(), std::move(in_viewport), requests_.texts);
  }

 private:
  requests requests_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
