// Owned item lists: an item leaves its list before it is disposed, so a dispose that
// reaches back into the owner's list finds the item (or every item) gone.
#include "platform/core/dispose_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct item;
using item_list = std::vector<std::shared_ptr<item>>;

struct item {
  explicit item(item_list& in_owner) : owner(in_owner) {}
  void dispose() {
    ++disposed;
    seen_in_list = 0;
    for (const auto& other : owner) seen_in_list += other.get() == this ? 1 : 0;
    seen_size = owner.size();
  }
  item_list& owner;
  int disposed = 0;
  int seen_in_list = -1;
  size_t seen_size = 0;
};

TEST(DisposeListTest, OneItemLeavesTheListBeforeItIsDisposed) {
  item_list list;
  for (int i = 0; i < 3; ++i) list.push_back(std::make_shared<item>(list));
  auto middle = list[1];
  EXPECT_TRUE(vesk::platform::dispose_item(list, middle));
  EXPECT_EQ(middle->disposed, 1);
  EXPECT_EQ(middle->seen_in_list, 0);
  EXPECT_EQ(middle->seen_size, 2u);
  EXPECT_EQ(list.size(), 2u);

  EXPECT_FALSE(vesk::platform::dispose_item(list, middle)) << "an item the list no longer holds";
  EXPECT_EQ(middle->disposed, 1);
}

TEST(DisposeListTest, AllItemsAreDisposedOnceWithTheListAlreadyEmpty) {
  item_list list;
  for (int i = 0; i < 3; ++i) list.push_back(std::make_shared<item>(list));
  const item_list held = list;
  vesk::platform::dispose_all(list);
  EXPECT_TRUE(list.empty());
  for (const auto& i : held) {
    EXPECT_EQ(i->disposed, 1);
    EXPECT_EQ(i->seen_size, 0u);
  }
}

}  // namespace
