#pragma once
// The goods types the player has bought with cash: filled from the server's list at
// login and by every completed purchase, read by the pages that sell goods only once.
// Not saved; process-wide.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vesk::contents::shop::logic::cash_goods {

class cash_goods_info_manager {
 public:
  static cash_goods_info_manager& getInstance();

  // Replaces the set with the goods of the product ids from field 1 on (field 0 is the
  // answer's header); false, changing nothing, without a list.
  bool load_info_from_server(const std::vector<std::string>* in_answer);
  // False for a negative goods type.
  bool set_purchase(int32_t in_goods_type);
  bool did_purchase(int32_t in_goods_type) const;
  bool reset();
  void clear() { bought_.clear(); }

 private:
  cash_goods_info_manager() = default;
  std::set<int32_t> bought_;
};

}  // namespace vesk::contents::shop::logic::cash_goods
