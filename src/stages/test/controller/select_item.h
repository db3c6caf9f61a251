#pragma once
// The picker row of one record kind: keeps a record of that kind (its name and table
// index) and sends its select with the kind's type.
#include <any>
#include <memory>
#include <string>
#include <typeinfo>

#include "stages/test/controller/select_item_abstract.h"

namespace vesk::stages::test::controller {

template <class RECORD, int TYPE>
class select_item : public select_item_abstract {
 public:
  using select_item_abstract::select_item_abstract;

  // Keeps a record of the row's kind; false for anything else.
  bool set_info(const std::any& in_data) override {
    if (in_data.type() != typeid(std::shared_ptr<RECORD>)) return false;
    auto data = std::any_cast<std::shared_ptr<RECORD>>(in_data);
    if (!data) return false;
    record_ = std::move(data);
    return true;
  }
  const std::shared_ptr<RECORD>& record() const { return record_; }

 protected:
  bool has_record() const override { return record_ != nullptr; }
  std::string record_name() const override { return record_ ? record_->name() : std::string(); }
  int record_index() const override { return record_ ? record_->index() : -1; }
  int select_type() const override { return TYPE; }

 private:
  std::shared_ptr<RECORD> record_;
};

}  // namespace vesk::stages::test::controller
