/*
 * Holds one in-memory list of server addresses and hands them out in turn. A refill runs in a
 * fixed order, as util_ip does it: reset(), push_ip() for each address, then set_pay_url().
 */
#include "logic/network/server_info_manager.h"

#include <algorithm>

#include "platform/core/reset_registry.h"

namespace vesk::logic::network {

server_info_manager& server_info_manager::getInstance() {
  static server_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void server_info_manager::reset() {
  list_.clear();
  pay_url_.clear();
}

bool server_info_manager::push_ip(const std::string& in_address) {
  if (in_address.empty()) return false;
  if (std::find(list_.begin(), list_.end(), in_address) != list_.end()) return false;
  list_.push_back(in_address);
  return true;
}

bool server_info_manager::set_pay_url() {
  if (list_.empty()) return false;
  pay_url_ = list_.back();
  if (list_.size() >= 2) list_.pop_back();
  return true;
}

std::string server_info_manager::ip() {
  if (list_.empty()) return {};
  // The step comes before the read, so from index 0 three addresses come out as entries 1, 2, 0.
  // The bounds check also catches an index kept from a longer list.
  ++index_;
  if (index_ >= static_cast<int32_t>(list_.size()) || index_ < 0) index_ = 0;
  return list_[index_];
}

void server_info_manager::clear() {
  reset();
  index_ = 0;
}

}  // namespace vesk::logic::network
