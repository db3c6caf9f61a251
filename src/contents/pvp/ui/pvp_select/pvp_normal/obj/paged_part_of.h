#pragma once
// A paged tab over one of the arena's data lists (List: set_info_from_server,
// set_name_from_server, items, size): the pages and names go into the list and the rows
// show its entries. Each tab still gives its requests and its rows.
#include <any>
#include <cstddef>
#include <string>
#include <vector>

#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_part.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

template <class List>
class paged_part_of : public paged_part {
 public:
  const List& ranking_list() const { return data_list_; }

 protected:
  using paged_part::paged_part;
  bool take_page(const std::vector<std::string>* in_fields) override {
    return data_list_.set_info_from_server(in_fields);
  }
  bool take_names(const std::vector<std::string>* in_fields) override {
    return data_list_.set_name_from_server(in_fields);
  }
  std::vector<std::any> entries() const override {
    return std::vector<std::any>(data_list_.items().begin(), data_list_.items().end());
  }
  std::size_t size() const override { return data_list_.size(); }

  List data_list_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
