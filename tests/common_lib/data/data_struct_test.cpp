/*
 * Checks an ordered keyed store, the JSON table loaders built on it, and the tables embedded in
 * the program. The loader tests pass text to load_text, which parses an array, gives its elements
 * to the overridden make_data and files each record under its array position. A watch attached to
 * the loader before the first load counts the loaded and failed events. Failure texts are picked
 * up separately, from the debug event raised on the game manager.
 */
#include "common_lib/data/data_struct.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "common_lib/data/local_data_abstract.h"
#include "common_lib/event/common_event.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"

namespace vesk::common_lib::data {
namespace {

struct rec : data_object {
  explicit rec(int v) : value(v) {}
  int value;
};
// Never stored by a test: it is only the wrong class to ask for, so that a typed lookup of a rec
// entry comes back null.
struct other : data_object {};

TEST(DataStructTest, OrderKeysAndRefusals) {
  data_struct s;
  EXPECT_TRUE(s.add(5, std::make_shared<rec>(1)));
  EXPECT_TRUE(s.add(2, std::make_shared<rec>(2)));
  EXPECT_TRUE(s.add(5, std::make_shared<rec>(3)));  // replaces, keeps its place
  EXPECT_EQ(s.index_vec(), (std::vector<int32_t>{5, 2}));
  EXPECT_EQ(s.get<rec>(5)->value, 3);
  EXPECT_FALSE(s.add(-1, std::make_shared<rec>(9)));
  EXPECT_FALSE(s.remove(7));
  EXPECT_FALSE(s.remove(-1));
  EXPECT_TRUE(s.remove(5));
  EXPECT_TRUE(s.add(5, std::make_shared<rec>(4)));  // back at the end
  EXPECT_EQ(s.index_vec(), (std::vector<int32_t>{2, 5}));
  // get_at goes by place while get goes by key: place 1 is now key 5, which holds 4.
  EXPECT_EQ(s.get_at<rec>(1)->value, 4);
  EXPECT_EQ(s.get_obj_using_index(s.size()), nullptr);
  EXPECT_EQ(s.get_obj_using_index(-1), nullptr);
  EXPECT_EQ(s.get<other>(2), nullptr) << "an entry of another class reads as nothing";
  EXPECT_EQ(s.get_obj(-3), nullptr);
}

// A plain loader and an attaching loader over a parent found through a map.
class plain_loader : public local_data_abstract {
 public:
  plain_loader() : local_data_abstract("test local data", "ability") {}

 protected:
  data_struct::object_ptr make_data(const nlohmann::json& in) override {
    // Lets a test break a load midway, after the text as a whole has already parsed.
    if (in.contains("boom")) throw std::runtime_error("bad record");
    return std::make_shared<rec>(in.value("v", 0));
  }
};

class attach_loader : public local_data_abstract {
 public:
  explicit attach_loader(std::map<int, std::shared_ptr<rec>>& parents)
      : local_data_abstract("attach local data", "pet_special_ability"), parents_(parents) {}

 protected:
  // Adds the row's v to its parent and returns null, so the loader itself stores nothing. A row
  // without p_i looks for key -1, which the test's map does not hold.
  data_struct::object_ptr make_data(const nlohmann::json& in) override {
    auto it = parents_.find(in.value("p_i", -1));
    if (it != parents_.end()) it->second->value += in.value("v", 0);
    return nullptr;
  }

 private:
  // Held by reference, so the map has to outlive the loader.
  std::map<int, std::shared_ptr<rec>>& parents_;
};

struct watch {
  int loaded = 0, failed = 0;
  std::size_t rows = 0;
  // The listeners capture this and are handed to the loader, so a watch must stay in place while
  // its loader can still raise events.
  explicit watch(local_data_abstract& l) {
    l.hold(vesk::platform::listen(l, local_data_abstract::EVENT_LOADED_DATA, [this](const platform::common_event& e) {
      ++loaded;
      // The event carries the parsed array under "data", so rows counts nulls too: 3 for a text
      // that makes 2 records.
      rows = std::any_cast<nlohmann::json>(e.object_)["data"].size();
    }));
    l.hold(vesk::platform::listen(l, local_data_abstract::EVENT_LOAD_DATA_FAIL,
                                  [this](const platform::common_event&) { ++failed; }));
  }
};

TEST(LocalDataTest, LoadsWithBomAndNullsKeepingPositions) {
  plain_loader l;
  watch w(l);
  l.load_text("\xEF\xBB\xBF[{\"v\":10},null,{\"v\":30}]");
  EXPECT_EQ(w.loaded, 1);
  EXPECT_EQ(w.rows, 3u);
  EXPECT_EQ(l.item_size(), 2);
  EXPECT_EQ(l.index_vec(), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(l.get_data_using_index<rec>(2)->value, 30);
  EXPECT_EQ(l.get_data_using_index<rec>(1), nullptr);

  l.load_text("[{\"v\":1}]");  // a second load leaves only its own records
  EXPECT_EQ(l.index_vec(), (std::vector<int32_t>{0}));
  EXPECT_EQ(w.loaded, 2);
}

TEST(LocalDataTest, FailuresRaiseFailAndKeepRecordsAsTheyWere) {
  plain_loader l;
  watch w(l);
  std::vector<std::string> debug_lines;
  auto debug = platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_DEBUG_TEXT,
                                [&](const platform::common_event& e) {
                                  debug_lines.push_back(std::any_cast<common_lib::event::debug_record>(e.object_).msg);
                                });
  l.load_text("[{\"v\":1},{\"v\":2}]");
  // A cut-off array, an object instead of an array, an empty text and an array with a hole: each
  // is refused before the two stored records are touched.
  for (const char* bad : {"[{\"v\":1},", "{\"v\":1}", "", "[1,,2]"}) {
    l.load_text(bad);
    EXPECT_EQ(l.item_size(), 2) << bad;
  }
  EXPECT_EQ(w.failed, 4);
  ASSERT_EQ(debug_lines.size(), 4u) << "each failure goes to the debug line";
  EXPECT_EQ(debug_lines[0].rfind("local data error : ", 0), 0u) << debug_lines[0];
  // An error while records are made keeps those made before it.
  l.load_text("[{\"v\":7},{\"boom\":1},{\"v\":9}]");
  // This text parses, so the old records are already gone when the second element throws; the
  // third is never stored.
  EXPECT_EQ(w.failed, 5);
  EXPECT_EQ(l.index_vec(), (std::vector<int32_t>{0}));
  EXPECT_EQ(l.get_data_using_index<rec>(0)->value, 7);
}

TEST(LocalDataTest, AttachingRowsJoinParentsAndOrphansAreDropped) {
  std::map<int, std::shared_ptr<rec>> parents{{0, std::make_shared<rec>(100)}};
  attach_loader l(parents);
  watch w(l);
  l.load_text("[{\"p_i\":0,\"v\":5},{\"p_i\":42,\"v\":1}]");
  EXPECT_EQ(w.loaded, 1);
  EXPECT_EQ(w.failed, 0);
  // 100 + 5 from the first row; the row for parent 42 finds nobody and is not a failure.
  EXPECT_EQ(parents[0]->value, 105);
  EXPECT_EQ(l.item_size(), 0);
}

TEST(EmbedDataTest, EveryTableIsCarriedAndParses) {
  const char* names[] = {embed_data_name::ability, embed_data_name::skill, embed_data_name::lang_kr,
                         embed_data_name::tap_dragon, embed_data_name::adventure};
  for (const char* n : names) {
    ASSERT_TRUE(embed_data::has(n)) << n;
    std::string_view text = embed_data::get(n);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // With exceptions off, a broken text parses to a discarded value, which is not an array, so
    // the check fails instead of throwing.
    EXPECT_TRUE(nlohmann::json::parse(text, nullptr, false).is_array()) << n;
  }
  EXPECT_EQ(embed_data::skill, embed_data::get("skill"));
  EXPECT_FALSE(embed_data::has("nope"));
}

}  // namespace
}  // namespace vesk::common_lib::data
