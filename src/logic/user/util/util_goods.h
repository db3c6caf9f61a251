#pragma once
// The six currencies of the wallet, one goods object per goods type, plus the pay-type
// operations (cost check, payment, grant). Owned by user_data; replaced whole when a
// record is loaded.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::logic::user::goods {
class goods_abstract;
}

namespace vesk::logic::user::util {

class util_goods {
 public:
  util_goods();

  // The goods type a pay type pays with: 0 gold, 1 star stones, 3 rebirth points,
  // 4 rubies, 7 blood tears; -1 for every other pay type (6 included).
  static int32_t goods_type_of_pay_type(int32_t in_pay_type);

  goods::goods_abstract* get_goods_item(int32_t in_goods_type) const;
  [[nodiscard]] bool add_goods(int32_t in_goods_type, double in_amount, const std::string& in_reason, bool in_is_save);
  [[nodiscard]] bool sub_goods(int32_t in_goods_type, double in_amount, const std::string& in_reason,
                               bool in_is_continuity);

  [[nodiscard]] bool has_cost(int32_t in_pay_type, double in_cost) const;
  // The amount held for a pay type, or -1 when the pay type pays with nothing.
  double value_of_pay_type(int32_t in_pay_type) const;

  // Reads the six currency keys (missing or non-numeric: 0; rounded up; negative: 0).
  void load_data(const nlohmann::json& in_record);
  // Writes the six currency keys into the record.
  void save_data(nlohmann::json& io_record) const;

  double gold() const;
  double star_stone() const;
  double rebirth_point() const;
  double ruby() const;
  double star_add_item() const;
  double blood_tear() const;

  static const char* record_key(int32_t in_goods_type);

 private:
  double value_of(int32_t in_goods_type) const;
  std::map<int32_t, std::unique_ptr<goods::goods_abstract>> goods_;
};

}  // namespace vesk::logic::user::util
