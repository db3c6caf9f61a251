#pragma once
// One currency of the wallet: its amount (never negative), goods type, refresh event
// and analytics categories. Owned by util_goods; the subclasses only pass their row.
#include <cstdint>
#include <string>

namespace vesk::logic::user::goods {

class goods_abstract {
 public:
  virtual ~goods_abstract() = default;

  // Refuses an amount below 1 or not a number; otherwise adds it unchanged, saves the
  // user group when in_is_save, sends the refresh event and one analytics event.
  [[nodiscard]] bool add(double in_amount, const std::string& in_reason, bool in_is_save = true);
  // Refuses an amount below 1, not a number, or more than is held; with
  // in_is_continuity the user group is not written (the caller saves later).
  [[nodiscard]] bool sub(double in_amount, const std::string& in_reason, bool in_is_continuity);

  double value() const { return value_; }
  // A negative or non-numeric value is ignored.
  void set_value(double in_value);

  int32_t goods_type() const { return goods_type_; }
  const std::string& refresh_event() const { return refresh_event_; }
  const std::string& add_category() const { return add_category_; }
  const std::string& sub_category() const { return sub_category_; }

 protected:
  goods_abstract(int32_t in_goods_type, std::string in_refresh_event, std::string in_add_category,
                 std::string in_sub_category);

 private:
  void after_change(const std::string& in_category, double in_amount, const std::string& in_reason);

  double value_ = 0;
  int32_t goods_type_;
  std::string refresh_event_;
  std::string add_category_;
  std::string sub_category_;
};

}  // namespace vesk::logic::user::goods
