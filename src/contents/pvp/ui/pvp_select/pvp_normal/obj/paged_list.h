#pragma once
// The recycling list the arena's three lists share: one column of 10 row holders, 4 units
// apart. make takes every entry collected so far (std::vector<std::any>), refills the rows
// it has and makes rows only for new entries, and keeps the place the player reached.
// refresh_name passes the names to the rows on show. Owned by its list holder.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listv.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

// A row of the arena lists: it shows its entry's name again when the names arrive.
class paged_row : public ::vesk::ui::gpu::list::list_item {
 public:
  using list_item::list_item;
  virtual bool refresh_name() = 0;
};

class paged_list : public ::vesk::ui::gpu::list::listv {
 public:
  static constexpr unsigned HOLDERS = 10;
  static constexpr double GAP = 4;
  using row_maker =
      std::function<std::shared_ptr<paged_row>(const std::shared_ptr<platform::texture_atlas>&, paged_list*)>;

  paged_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
             row_maker in_maker);
  // A list whose rows are Row, made as Row(atlas, list, in_args...).
  template <class Row, class... A>
  static std::shared_ptr<paged_list> of(::vesk::ui::gpu::list::list_owner_interface* in_owner,
                                        std::shared_ptr<container> in_viewport, A... in_args) {
    return std::make_shared<paged_list>(
        in_owner, std::move(in_viewport),
        [in_args...](const std::shared_ptr<platform::texture_atlas>& in_atlas, paged_list* in_list) {
          return std::make_shared<Row>(in_atlas, in_list, in_args...);
        });
  }
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  bool refresh_name();

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  row_maker maker_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
