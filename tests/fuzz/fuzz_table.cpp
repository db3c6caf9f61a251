// A table text through the loader base: a parent table whose records read typed fields
// (and throw on the wrong type, as records do), then an attaching table whose rows are
// handed to the parent record named by their link field and make no records of their
// own. The input is the parent text, a NUL byte, then the attaching text.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/data/local_data_abstract.h"
#include "fuzz_support.h"

using namespace vesk;
using common_lib::data::data_object;
using common_lib::data::data_struct;
using common_lib::data::local_data_abstract;

namespace {

class parent_record : public data_object {
 public:
  explicit parent_record(const nlohmann::json& in_row)
      : idx_(in_row.at("idx").get<int32_t>()), name_(in_row.value("name", std::string())) {}
  int32_t idx() const { return idx_; }
  // An attaching row adds its values to the record.
  void attach(const nlohmann::json& in_row) {
    const int32_t key = in_row.at("stat_type").get<int32_t>();
    stats_[key] += in_row.value("value", 0.0);
  }

 private:
  int32_t idx_;
  std::string name_;
  std::map<int32_t, double> stats_;
};

class parent_loader : public local_data_abstract {
 public:
  parent_loader() : local_data_abstract("fuzz_parent", "fuzz_parent") {}
  // Records by their idx field, as the managers look them up.
  std::shared_ptr<parent_record> find(int32_t in_idx) const {
    auto it = by_idx_.find(in_idx);
    return it == by_idx_.end() ? nullptr : it->second.lock();
  }

 protected:
  data_struct::object_ptr make_data(const nlohmann::json& in_row) override {
    auto r = std::make_shared<parent_record>(in_row);
    by_idx_[r->idx()] = r;
    return r;
  }

 private:
  std::map<int32_t, std::weak_ptr<parent_record>> by_idx_;
};

class attaching_loader : public local_data_abstract {
 public:
  explicit attaching_loader(const parent_loader& in_parent)
      : local_data_abstract("fuzz_attach", "fuzz_attach"), parent_(in_parent) {}

 protected:
  data_struct::object_ptr make_data(const nlohmann::json& in_row) override {
    if (auto p = parent_.find(in_row.at("parent_idx").get<int32_t>())) p->attach(in_row);
    return nullptr;
  }

 private:
  const parent_loader& parent_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = fuzz::as_text(data, size);
  const auto cut = text.find('\0');
  const auto parent_text = text.substr(0, cut);
  const auto attach_text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);

  parent_loader parent;
  int parent_events = 0;
  auto count = [&parent_events](const platform::common_event&) { ++parent_events; };
  parent.hold(vesk::platform::listen(parent, local_data_abstract::EVENT_LOADED_DATA, count));
  parent.hold(vesk::platform::listen(parent, local_data_abstract::EVENT_LOAD_DATA_FAIL, count));
  parent.load_text(parent_text);
  if (parent_events != 1) fuzz::fail("the load raised " + std::to_string(parent_events) + " events, not one");
  for (int32_t key : parent.index_vec())
    if (!parent.get_data_using_index<parent_record>(key)) fuzz::fail("an index without its record");

  attaching_loader attach(parent);
  attach.load_text(attach_text);
  if (attach.item_size() != 0) fuzz::fail("an attaching table kept records");
  return 0;
}
