#pragma once
// One player's row on a ranking board: keeps the player's record and draws it through a
// board row (contents_rank) whenever the list attaches it to a row sprite. Made by the
// board's list, one per player held.
#include <memory>
#include <string>

#include "ui/gpu/list/list_item.h"

namespace vesk::contents::ranking::logic {
struct ranking_data;
}

namespace vesk::contents::ranking::ui::obj {
class contents_rank;
}

namespace vesk::contents::ranking::ui::board::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<1126, 58> {
 public:
  item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner,
       std::string in_str_stage, int in_party_count);
  // Takes a ranking_data; draws nothing.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool refresh_name();
  bool reset_for_moving() override;
  bool clear() override;

  const std::shared_ptr<logic::ranking_data>& data() const { return data_; }
  const std::shared_ptr<obj::contents_rank>& contents() const { return contents_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<obj::contents_rank> contents_;
  std::shared_ptr<logic::ranking_data> data_;
  std::string str_stage_;
  int party_count_;
};

}  // namespace vesk::contents::ranking::ui::board::list
