#pragma once
// A row of the arena ranking list: one ranking entry shown by a contents_rank. Owned by
// the ranking list.
#include <any>
#include <memory>

#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"

namespace vesk::contents::pvp::logic::data {
struct pvp_ranking_data;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {
class contents_rank;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::ranking::list {

class item : public obj::paged_row {
 public:
  using paged_row::paged_row;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool refresh_name() override;
  bool clear() override;
  double width() const override;
  double height() const override;
  const std::shared_ptr<obj::contents_rank>& row() const { return row_; }
  const std::shared_ptr<logic::data::pvp_ranking_data>& data() const { return data_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<obj::contents_rank> row_;
  std::shared_ptr<logic::data::pvp_ranking_data> data_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::ranking::list
