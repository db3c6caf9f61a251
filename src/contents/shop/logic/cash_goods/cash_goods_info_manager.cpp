/*
 * Keeps the bought goods types in a set, so a product listed or bought twice counts once. A server
 * list is translated id by id through the catalogue and replaces the whole set, including what
 * set_purchase() had added before it.
 */
#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"

#include "contents/shop/logic/cash_goods/cash_goods_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::shop::logic::cash_goods {

cash_goods_info_manager& cash_goods_info_manager::getInstance() {
  static cash_goods_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool cash_goods_info_manager::load_info_from_server(const std::vector<std::string>* in_answer) {
  if (!in_answer) return false;
  bought_.clear();
  for (std::size_t i = 1; i < in_answer->size(); ++i) {
    // An id the catalogue of the running build does not hold, such as "-1", comes back as -1 and
    // is skipped. Goods type 0 is a real one, so the test lets it in.
    int32_t type = cash_goods_manager::getInstance().get_goods_type((*in_answer)[i]);
    if (type >= 0) bought_.insert(type);
  }
  return true;
}

bool cash_goods_info_manager::set_purchase(int32_t in_goods_type) {
  if (in_goods_type < 0) return false;
  bought_.insert(in_goods_type);
  return true;
}

bool cash_goods_info_manager::did_purchase(int32_t in_goods_type) const { return bought_.count(in_goods_type) > 0; }

bool cash_goods_info_manager::reset() {
  bought_.clear();
  return true;
}

}  // namespace vesk::contents::shop::logic::cash_goods
