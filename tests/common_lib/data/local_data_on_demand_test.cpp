// Table loaders that read their table on the first lookup: one load however often
// they are asked (also while their merging tables look records up), a given text or an
// empty table counts as loaded, and clear() starts over.
#include "common_lib/data/local_data_on_demand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common_lib/data/data_object.h"
#include "common_lib/data/embed_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::data {
namespace {

struct row : data_object {};

// A loader over the embedded "monster_big_obj" table whose merging step looks a record
// up through the loader, as the merging tables do.
class counting_loader : public local_data_on_demand {
 public:
  counting_loader() : local_data_on_demand("test loader", "monster_big_obj") {}
  std::shared_ptr<row> get(int32_t in_index) {
    ensure_loaded();
    return get_data_using_index<row>(in_index);
  }
  int merges = 0;

 protected:
  data_struct::object_ptr make_data(const nlohmann::json& in_data) override {
    return in_data.is_object() ? std::make_shared<row>() : nullptr;
  }
  void load_merged() override {
    ++merges;
    (void)get(0);
  }
};

TEST(LocalDataOnDemandTest, TheFirstLookupLoadsTheTableAndItsMergesOnce) {
  ASSERT_GT(nlohmann::json::parse(embed_data::get("monster_big_obj")).size(), 0u);
  counting_loader loader;
  int loads = 0;
  auto heard = platform::listen(loader, local_data_abstract::EVENT_LOADED_DATA,
                                [&loads](const platform::common_event&) { ++loads; });
  EXPECT_EQ(loader.item_size(), 0);
  EXPECT_NE(loader.get(0), nullptr);
  (void)loader.get(1);
  EXPECT_EQ(loads, 1) << "no second load, and the merge's own lookup loaded nothing";
  EXPECT_EQ(loader.merges, 1);

  loader.clear();
  EXPECT_EQ(loader.item_size(), 0);
  (void)loader.get(0);
  EXPECT_GT(loader.item_size(), 0);
  EXPECT_EQ(loader.merges, 2) << "after clear() the next lookup loads again";
}

TEST(LocalDataOnDemandTest, AGivenTextReplacesTheEmbeddedTableAndAnEmptyOneStaysEmpty) {
  counting_loader loader;
  EXPECT_TRUE(loader.load_text("[{\"i\":0},null,{\"i\":2}]"));
  EXPECT_EQ(loader.item_size(), 2);
  EXPECT_EQ(loader.get(1), nullptr);
  EXPECT_NE(loader.get(2), nullptr);
  EXPECT_EQ(loader.merges, 0) << "the merging tables follow the embedded load only";

  EXPECT_TRUE(loader.load_text("[]"));
  EXPECT_EQ(loader.get(0), nullptr);
  EXPECT_EQ(loader.item_size(), 0) << "an empty table is not replaced by the embedded one";
}

}  // namespace
}  // namespace vesk::common_lib::data
